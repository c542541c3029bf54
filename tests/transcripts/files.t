# Definitions files: LOAD and SAVE with their messages, the saved format,
# what the start-up mark leaves out, read-back in every base and fraction
# style, comments and pieces of long lines, nesting, and errors in files.

=== SAVE right after start-up writes only an empty line
args: /Q
startup: fixtures/shell-defs.omx
stdin:
SAVE F
stdout:
>Saving 'F'...
Done.
>
after: F
\x0a\c

=== SAVE ALL writes the start-up definitions in the saved format
args: /Q
startup: fixtures/shell-defs.omx
stdin:
SAVE ALL F
stdout:
>Saving 'F'...
Done.
>
after: F

DIMENSION LENGTH
DIMENSION TIME
DIMENSION VELOCITY LENGTH PER TIME
UNIT METER 1 LENGTH
UNIT FOOT 0.3048 LENGTH
LET X = 5
DEFINE SQ(A) = (A ^ 2)

=== SAVE writes what came after start-up; changes in place keep their place before the mark
args: /Q
startup: fixtures/shell-defs.omx
stdin:
LET X = 6
y
DEFINE SQ(A) = A*A
DIMENSION MASS
DIMENSION ACCEL LENGTH PER TIME^2
UNIT GRAM 0.001 MASS
UNIT MILE 1609.344 METER
LET Y := 1/7
DEFINE CUBE(A) = A^3
SAVE F
SAVE ALL G
stdout:
>Replace X = 5 ?
Assigned.
>Redefined.
>Dimension defined.
>Dimension defined.
>Unit defined.
>Unit defined.
>Assigned.
>Defined.
>Saving 'F'...
Done.
>Saving 'G'...
Done.
>
after: F

DIMENSION MASS
DIMENSION ACCEL LENGTH PER TIME^2
UNIT GRAM 0.001 MASS
UNIT MILE 1609.344 LENGTH
LET Y = 0.14285714285714285
DEFINE CUBE(A) = (A ^ 3)
after: G

DIMENSION LENGTH
DIMENSION TIME
DIMENSION MASS
DIMENSION VELOCITY LENGTH PER TIME
DIMENSION ACCEL LENGTH PER TIME^2
UNIT METER 1 LENGTH
UNIT FOOT 0.3048 LENGTH
UNIT GRAM 0.001 MASS
UNIT MILE 1609.344 LENGTH
LET X = 6
LET Y = 0.14285714285714285
DEFINE SQ(A) = (A * A)
DEFINE CUBE(A) = (A ^ 3)

=== deleting the variable and the function at the start-up mark moves the mark back
args: /Q
startup: fixtures/shell-defs.omx
stdin:
DELETE X
DELETE SQ(
LET Z = 1
DEFINE G(A) = A
SAVE F
stdout:
>Variable Deleted.
>Function deleted.
>Assigned.
>Defined.
>Saving 'F'...
Done.
>
after: F

LET Z = 1
DEFINE G(A) = A

=== without a start-up file everything is the user's
args: /Q
startup: none
stdin:
DIMENSION LENGTH
UNIT METER 1 LENGTH
LET X = 2
SAVE F
stdout:
\~Can't open /.*/ombrelix\.omx
>Dimension defined.
>Unit defined.
>Assigned.
>Saving 'F'...
Done.
>
after: F

DIMENSION LENGTH
UNIT METER 1 LENGTH
LET X = 2

=== SAVE ALL alone saves to a file named ALL; only upper-case ALL and a blank give the all flag
args: /Q
startup: fixtures/shell-defs.omx
stdin:
LET Y = 1
SAVE ALL
save all x
SYSTEM cat "all x"
stdout:
>Assigned.
>Saving 'ALL'...
Done.
>Saving 'all x'...
Done.
>
LET Y = 1
>
after: ALL

LET Y = 1

=== files that cannot be opened
args: /Q
stdin:
SAVE nodir/f
LOAD nosuch.omx
LOAD Mixed Case
stdout:
>Saving 'nodir/f'...
Can't open nodir/f
>Can't open nosuch.omx
>Can't open Mixed Case
>

=== saved values read back whole in every base and fraction style
args: /Q
stdin:
LET I = 255
LET N = -255
LET H = 7\2
LET G = -7\2
LET R = 0.1234567890123
LET T := 1/3
LET E = A + 1E300
DEFINE F(X) = X*1.5 + 3\4 - 100
BASE 16
FRACTION MIXED
SAVE ALL B16
BASE 2
SAVE ALL B2
FRACTION IMPROPER
BASE 8
SAVE ALL B8
BASE 1
SAVE ALL B1
FRACTION MIXED
BASE 36
SAVE ALL B36
BASE 10
SAVE ALL B10
SYSTEM for f in B16 B2 B8 B1 B36; do printf 'BASE 7\nLOAD %s\nBASE 10\nLIST\n' $f | ./ombrelix /Q | tail -n 10; done
SYSTEM printf 'LOAD B10\nLIST\n' | ./ombrelix /Q
stdout:
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Defined.
>New default numeric base is 16.
>Fractions will be displayed in mixed format.
>Saving 'B16'...
Done.
>New default numeric base is 2.
>Saving 'B2'...
Done.
>Fractions will be displayed in improper format.
>New default numeric base is 8.
>Saving 'B8'...
Done.
>New default numeric base is 1.
>Saving 'B1'...
Done.
>Fractions will be displayed in mixed format.
>New default numeric base is 36.
>Saving 'B36'...
Done.
>New default numeric base is 10.
>Saving 'B10'...
Done.
>>PREVIOUS = <NULL>\s
I = 255
N = -255
H = 7\2
G = -7\2
R = 0.123457
T = 0.333333
E = (A + 1e+300)
F(X) = (((X * 1.5) + 3\4) - 100)
>
>PREVIOUS = <NULL>\s
I = 255
N = -255
H = 7\2
G = -7\2
R = 0.123457
T = 0.333333
E = (A + 1e+300)
F(X) = (((X * 1.5) + 3\4) - 100)
>
>PREVIOUS = <NULL>\s
I = 255
N = -255
H = 7\2
G = -7\2
R = 0.123457
T = 0.333333
E = (A + 1e+300)
F(X) = (((X * 1.5) + 3\4) - 100)
>
>PREVIOUS = <NULL>\s
I = 255
N = -255
H = 7\2
G = -7\2
R = 0.123457
T = 0.333333
E = (A + 1e+300)
F(X) = (((X * 1.5) + 3\4) - 100)
>
>PREVIOUS = <NULL>\s
I = 255
N = -255
H = 7\2
G = -7\2
R = 0.123457
T = 0.333333
E = (A + 1e+300)
F(X) = (((X * 1.5) + 3\4) - 100)
>
>>Done.
>PREVIOUS = <NULL>\s
I = 255
N = -255
H = 7\2
G = -7\2
R = 0.123457
T = 0.333333
E = (A + 1e+300)
F(X) = (((X * 1.5) + 3\4) - 100)
>
>
after: B16

LET I = 0xFF
LET N = -0xFF
LET H = 0D7\2
LET G = -0D7\2
LET R = 0D0.1234567890123
LET T = 0D0.3333333333333333
LET E = (A + 0D1e+300)
DEFINE F(X) = (((X * 0D1.5) + 0D3\4) - 0x64)
after: B2

LET I = 0b11111111
LET N = -0b11111111
LET H = 0D7\2
LET G = -0D7\2
LET R = 0D0.1234567890123
LET T = 0D0.3333333333333333
LET E = (A + 0D1e+300)
DEFINE F(X) = (((X * 0D1.5) + 0D3\4) - 0b1100100)
after: B8

LET I = 0D255
LET N = -0D255
LET H = 0D7\2
LET G = -0D7\2
LET R = 0D0.1234567890123
LET T = 0D0.3333333333333333
LET E = (A + 0D1e+300)
DEFINE F(X) = (((X * 0D1.5) + 0D3\4) - 0D100)
after: B10

LET I = 255
LET N = -255
LET H = 7\2
LET G = -7\2
LET R = 0.1234567890123
LET T = 0.3333333333333333
LET E = (A + 1e+300)
DEFINE F(X) = (((X * 1.5) + 3\4) - 100)

=== a whole registry saved, loaded in a fresh run and saved again is the same file
args: /Q
startup: fixtures/shell-defs.omx
stdin:
DIMENSION MASS
DIMENSION FORCE MASS LENGTH PER TIME^2
UNIT THIRD 0.333333333333333 METER
UNIT NEWTON 1 FORCE
UNIT DOZEN 12 METER PER METER
LET V = 2 FOOT
SAVE ALL A
SYSTEM printf 'LOAD A\nSAVE ALL B\n' | ./ombrelix /Q >/dev/null; cmp A B && echo same
stdout:
>Dimension defined.
>Dimension defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Assigned.
>Saving 'A'...
Done.
>same
>
after: A

DIMENSION LENGTH
DIMENSION TIME
DIMENSION MASS
DIMENSION VELOCITY LENGTH PER TIME
DIMENSION FORCE LENGTH MASS PER TIME^2
UNIT METER 1 LENGTH
UNIT FOOT 0.3048 LENGTH
UNIT THIRD 0.333333333333333 LENGTH
UNIT NEWTON 1 LENGTH MASS PER TIME^2
UNIT DOZEN 12 LENGTH PER LENGTH
LET X = 5
LET V = 0.6096 LENGTH
DEFINE SQ(A) = (A ^ 2)

=== comments, blank lines, CR-LF ends and a last line without a line end
args: /Q
file: C.OMX fixtures/shell-comments.omx
stdin:
LOAD C.OMX
LIST
stdout:
>5
--> 3
Done.
>PREVIOUS = 5
X = 5
Y = 7
F(A) = (A + 1)
>

=== a 250-character line is read whole, and text left over after LET assigns nothing; a semicolon cuts the rest of its line
args: /Q
file: L.OMX fixtures/shell-long.omx
stdin:
LOAD L.OMX
LIST VAR
stdout:
>Done.
>PREVIOUS = <NULL>\s
R = 4
>

=== the start-up file goes through the same reader
args: /Q
startup: fixtures/shell-comments.omx
stdin:
LIST
stdout:
5
--> 3
>PREVIOUS = 5
X = 5
Y = 7
F(A) = (A + 1)
>

=== a file that loads itself is refused at once, and the run goes on
args: /Q
file: shell-self.omx fixtures/shell-self.omx
stdin:
LET N = 0
LOAD shell-self.omx
N
stdout:
>Assigned.
>Can't load shell-self.omx: it is already being loaded.
>1
>

=== the error of a file's last line does not surface after Done.
args: /Q
file: E.OMX fixtures/shell-lasterror.omx
stdin:
LOAD E.OMX
LIST VAR
stdout:
>--> 1\0
Done.
>PREVIOUS = <NULL>\s
X = 2
>

=== LOAD run once succeeds although the file's last line failed
args: LOAD E.OMX
file: E.OMX fixtures/shell-lasterror.omx
stdout:
--> 1\0
Done.

=== a file replaces the first record of a name silently, without the question
args: /Q
file: E.OMX fixtures/shell-lasterror.omx
stdin:
LET X = 7
LET X = 8
n
LOAD E.OMX
LIST VAR
stdout:
>Assigned.
>Replace X = 7 ?
Assigned.
>--> 1\0
Done.
>PREVIOUS = <NULL>\s
X = 2
X = 8
>

=== a file can switch tracing on for good, but not off
args: /Q
file: ON.OMX fixtures/shell-traceon.omx
file: SET.OMX fixtures/shell-settings.omx
stdin:
LOAD ON.OMX
1
LOAD SET.OMX
2
TRACE OFF
3
stdout:
>Tracing is on.
Done.
>Parsing: '1'
Number parsed: 1
1
>Loading 'SET.OMX'...
Tracing is off.
New default numeric base is 16.
Invalid base.  Usage:  BASE ['='] <base, in base 10>
Fractions will be displayed in mixed format.
Usage: FRACTION IMPROPER  or  FRACTION MIXED
New default numeric base is 10.
Done.
>Parsing: '2'
Number parsed: 2
2
>Tracing is off.
>3
>

=== QUIT in a file ends the program at once; SYSTEM in a file runs only when the LOAD trusts it
args: /Q
file: Q.OMX fixtures/shell-quit.omx
stdin:
LOAD TRUSTED Q.OMX
LIST
stdout:
>from the file

=== QUIT in a file ends the program at once, after its SYSTEM line was refused
args: /Q
file: Q.OMX fixtures/shell-quit.omx
stdin:
LOAD Q.OMX
LIST
stdout:
>Q.OMX:2: SYSTEM refused: a loaded file may not run commands (LOAD TRUSTED Q.OMX allows it).

=== a directory cannot be loaded
args: /Q
file: D/F fixtures/shell-traceon.omx
stdin:
LOAD D
SAVE D
stdout:
>Can't open D
>Saving 'D'...
Can't open D
>

=== the most negative integer and fraction numerator read back exact in every base
args: /Q
stdin:
LET W := -2147483647 - 1
LET H := (-16384\3)*2
SAVE B10
BASE 16
SAVE B16
BASE 1
SAVE B1
BASE 10
SYSTEM cat B10 B16 B1
SYSTEM for f in B10 B16 B1; do b=7; [ $f = B10 ] && b=10; printf 'BASE %s\nLOAD %s\nBASE 10\nLIST VAR\nW MOD 2\nH * 3\n' $b $f | ./ombrelix /Q | tail -n 5; done
stdout:
>Assigned.
>Assigned.
>Saving 'B10'...
Done.
>New default numeric base is 16.
>Saving 'B16'...
Done.
>New default numeric base is 1.
>Saving 'B1'...
Done.
>New default numeric base is 10.
>
LET W = (-2147483647 - 1)
LET H = (-32767\3 - 1\3)

LET W = (-0x7FFFFFFF - 0x1)
LET H = (-0D32767\3 - 0D1\3)

LET W = (-0D2147483647 - 0D1)
LET H = (-0D32767\3 - 0D1\3)
>W = -2147483648
H = -32768\3
>0
>-32768
>
W = -2147483648
H = -32768\3
>0
>-32768
>
W = -2147483648
H = -32768\3
>0
>-32768
>
>

=== the whole default start-up file survives SAVE ALL and LOAD into an empty run, whatever the base
args: /Q
startup: ../../data/ombrelix.omx
stdin:
LET I = 255
LET F := -7\2
LET R := 1/3
DEFINE AREA(W, H) = W * H * 1.5
SAVE ALL A10
BASE 16
FRACTION MIXED
SAVE ALL A16
BASE 2
SAVE ALL A2
BASE 10
FRACTION IMPROPER
SYSTEM mkdir e && cp ombrelix e/ && : > e/ombrelix.omx
SYSTEM for f in A10 A16 A2; do printf 'LOAD %s\nSAVE ALL B%s\n' $f $f | e/ombrelix /Q > /dev/null; cmp A10 B$f && echo $f same; done
SYSTEM printf 'LOAD A16\n1 MILE = FEET\n100 KPH = MPH\nSIN(30 DEGREES)\nF\n' | e/ombrelix /Q
stdout:
>Assigned.
>Assigned.
>Assigned.
>Defined.
>Saving 'A10'...
Done.
>New default numeric base is 16.
>Fractions will be displayed in mixed format.
>Saving 'A16'...
Done.
>New default numeric base is 2.
>Saving 'A2'...
Done.
>New default numeric base is 10.
>Fractions will be displayed in improper format.
>>A10 same
A16 same
A2 same
>>Done.
>5280  FEET
>62.1371  MPH
>0.5
>-7\2
>
>

=== a SAVE that fails leaves the old file and no temporary file, says why, and fails the line
args: /Q
file: keep.omx fixtures/shell-comments.omx
stdin:
LET X = 1
SAVE /dev/full
SAVE keep.omx/x
SAVE /proc/x.omx
SAVE .
SYSTEM awk 'BEGIN { for (i = 0; i < 300; i++) print "LET V" i " = " i }' > many.omx; cp keep.omx old.omx
SYSTEM (trap '' XFSZ; ulimit -f 1; printf 'LOAD many.omx\nSAVE ALL keep.omx\n' | ./ombrelix /Q)
SYSTEM cmp keep.omx old.omx && echo intact; ls -A | grep -c '^\.' || true
stdout:
>Assigned.
>Saving '/dev/full'...
Can't save /dev/full: No space left on device
>Saving 'keep.omx/x'...
Can't open keep.omx/x
>Saving '/proc/x.omx'...
Can't open /proc/x.omx
>Saving '.'...
Can't open .
>>>Done.
>Saving 'keep.omx'...
Can't save keep.omx: File too large
>
>intact
0
>

=== a failed SAVE run once exits with status 1
args: SAVE /dev/full
stdout:
Saving '/dev/full'...
Can't save /dev/full: No space left on device
status: 1

=== SAVE over a file keeps its permissions; through a symbolic link it replaces the link's target
args: /Q
stdin:
LET X = 1
SYSTEM printf 'old\n' > real.omx; chmod 640 real.omx; ln -s real.omx link.omx; mkdir d; ln -s ../real.omx d/up.omx
SAVE link.omx
SYSTEM stat -c '%a %F' real.omx link.omx; cat real.omx
LET Y = 2
SAVE d/up.omx
SYSTEM stat -c '%a %F' real.omx d/up.omx; cat real.omx; ls -A d
stdout:
>Assigned.
>>Saving 'link.omx'...
Done.
>640 regular file
777 symbolic link

LET X = 1
>Assigned.
>Saving 'd/up.omx'...
Done.
>640 regular file
777 symbolic link

LET X = 1
LET Y = 2
up.omx
>

=== LOAD reads only regular files: devices, FIFOs and directories are refused at once
args: /Q
stdin:
SYSTEM mkfifo fifo; mkdir dir
LOAD /dev/zero
LOAD fifo
LOAD dir
LOAD /dev/null
stdout:
>>Can't open /dev/zero
>Can't open fifo
>Can't open dir
>Can't open /dev/null
>

=== a file that loads itself three times is refused each time: no fan-out, one message
args: /Q
stdin:
SYSTEM printf 'LOAD fan.omx\nLOAD fan.omx\nLOAD fan.omx\nLET N := N + 1\n' > fan.omx
LET N = 0
LOAD fan.omx
N
stdout:
>>Assigned.
>Can't load fan.omx: it is already being loaded.
>1
>

=== files that load each other in a ring, or under another name, are refused; a chain of 17 stops at the nesting limit
args: /Q
stdin:
SYSTEM printf 'LET A := A + 1\nLOAD b.omx\n' > a.omx; printf 'LET B := B + 1\nLOAD a.omx\n' > b.omx; ln a.omx hard.omx
LET A = 0
LET B = 0
LOAD a.omx
LOAD hard.omx
A + B
SYSTEM for i in $(seq 1 17); do printf 'LET C := C + 1\nLOAD c%d.omx\n' $((i + 1)) > c$i.omx; done
LET C = 0
LOAD c1.omx
C
stdout:
>>Assigned.
>Assigned.
>Can't load a.omx: it is already being loaded.
>Can't load a.omx: it is already being loaded.
>4
>>Assigned.
>Can't load c17.omx: definitions files nested too deeply.
>16
>

=== inside a file a failed LOAD is silent; the outermost LOAD tells the first one
args: /Q
stdin:
SYSTEM printf 'LOAD none1.omx\nLET X = 1\nLOAD none2.omx\n' > inner.omx; printf 'LOAD inner.omx\nLET Y = 2\n' > outer.omx
LOAD outer.omx
LIST VAR
stdout:
>>Can't open none1.omx
>PREVIOUS = <NULL>\s
X = 1
Y = 2
>

=== a file never reads the console: a dimensioned result shows its default unit, the replace question is a yes
args: /Q
startup: fixtures/shell-defs.omx
stdin:
SYSTEM printf '2 FOOT\nLET X = 7\n' > feet.omx
LOAD feet.omx
FOOT
LIST VAR
stdout:
>>0.6096 METER
Done.
>FOOT
>PREVIOUS = FOOT
X = 7
>

=== a line of thousands of characters is read whole, and a saved formula of any length loads back
args: /Q
stdin:
SYSTEM awk 'BEGIN { printf "LET P = 1"; for (i = 1; i < 3000; i++) printf "+1"; print ""; printf "LET F = X"; for (i = 0; i < 1500; i++) printf "+X"; print "" }' > long.omx
LOAD long.omx
P
SAVE ALL a.omx
SYSTEM printf 'LOAD a.omx\nSAVE ALL b.omx\n' | ./ombrelix /Q > /dev/null; cmp a.omx b.omx && echo same; awk '{ if (length > n) n = length } END { print n }' b.omx
stdout:
>>Done.
>3000
>Saving 'a.omx'...
Done.
>same
9009
>

=== a formula nested deeper than the limit is refused, in a file as at the prompt
args: /Q
stdin:
SYSTEM awk 'BEGIN { printf "LET D = "; for (i = 0; i < 2500; i++) printf "("; printf "X"; for (i = 0; i < 2500; i++) printf ")"; print ""; printf "LET E = X"; for (i = 0; i < 2500; i++) printf "+X"; print ""; print "LET F = 1" }' > deep.omx
LOAD deep.omx
LIST VAR
stdout:
>>Done.
>PREVIOUS = <NULL>\s
F = 1
>

=== reals go to a file in the shortest digits that read back; special values keep their type
args: /Q
startup: fixtures/shell-defs.omx
stdin:
LET A := 0.1 + 0.2
LET B := 1.7976931348623157E308
LET C := 4.9E-324
LET D := 2.0
LET E := -0.0
LET F := 3 FOOT / (1 FOOT)
LET G := PREVIOUS
LET H = <NULL>
LET I := 1609.344 METER
UNIT THIRD 0.333333333333333 METER
SAVE S
SYSTEM cat S
BASE 16
SAVE ALL S16
BASE 10
SAVE ALL S10
SYSTEM mkdir e && cp ombrelix e/ && : > e/ombrelix.omx && printf 'BASE 7\nLOAD S16\nBASE 10\nSAVE ALL T\n' | e/ombrelix /Q > /dev/null && cmp S10 T && echo same
SYSTEM printf 'LOAD S10\nLIST VAR\nD * 3\nF * 2\n-E\n' | e/ombrelix /Q
stdout:
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Unit defined.
>Saving 'S'...
Done.
>
UNIT THIRD 0.333333333333333 LENGTH
LET A = 0.30000000000000004
LET B = 1.7976931348623157e+308
LET C = 5e-324
LET D = 2.0
LET E = -0.0
LET F = 3.0 PER
LET G = <NULL>\s
LET H = <NULL>\s
LET I = 1609.344 LENGTH
>New default numeric base is 16.
>Saving 'S16'...
Done.
>New default numeric base is 10.
>Saving 'S10'...
Done.
>same
>>Done.
>PREVIOUS = <NULL>\s
X = 5
A = 0.3
B = 1.79769e+308
C = 4.94066e-324
D = 2
E = -0
F = 3\s
G = <NULL>\s
H = <NULL>\s
I = 1609.34 METER
>6
>6\s
>0
>
>

=== a name with several records is saved once, with the value that shows
args: /Q
stdin:
LET X = 1
LET X = 2
n
LET PREVIOUS = 5
X
SAVE F
SYSTEM printf 'LOAD F\nX\nLIST VAR\n' | ./ombrelix /Q
stdout:
>Assigned.
>Replace X = 1 ?
Assigned.
>Assigned.
>1
>Saving 'F'...
Done.
>>Done.
>1
>PREVIOUS = 1
X = 1
PREVIOUS = 5
>
>
after: F

LET X = 1
LET PREVIOUS = 5

=== a number before a word operator is saved in parentheses, so that the word is not read as its unit
args: /Q
startup: fixtures/shell-defs.omx
stdin:
UNIT D 1 TIME
2 AND 3
LET Z = 2
LET Y := Z AND Q
LET W := Z MOD Q
LET V := (Z OR Q) + 1
SAVE A
SYSTEM printf 'LOAD A\nSAVE B\n' | ./ombrelix /Q > /dev/null; cmp A B && echo same
stdout:
>Unit defined.
>Syntax error.
--> 3
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Saving 'A'...
Done.
>same
>
after: A

UNIT D 1 TIME
LET Z = 2
LET Y = ((2) AND Q)
LET W = ((2) MOD Q)
LET V = (((2) OR Q) + 1)

=== SAVE /dev/stdout writes into the program's output, after what it printed
args: /Q
stdin:
LET X = 1
SAVE /dev/stdout
LET Y = 2
stdout:
>Assigned.
>Saving '/dev/stdout'...

LET X = 1
Done.
>Assigned.
>

=== SAVE's special paths: the console as a regular file, a link loop, a new file's mode, hard links
args: /Q
stdin:
LET X = 5
SYSTEM printf 'LET Y = 7\nSAVE /dev/stdout\nY\n' | ./ombrelix /Q > out.txt; cat out.txt
SYSTEM printf 'before\n' > err.txt; printf 'LET Z = 8\nSAVE /dev/stderr\n' | ./ombrelix /Q 2>> err.txt > /dev/null; cat err.txt
SYSTEM ln -s lb la; ln -s la lb
SAVE la
SYSTEM stat -c '%F' la lb
SYSTEM umask 022; printf 'SAVE a.omx\n' | ./ombrelix /Q > /dev/null; umask 077; printf 'SAVE b.omx\n' | ./ombrelix /Q > /dev/null; umask 0; printf 'SAVE c.omx\n' | ./ombrelix /Q > /dev/null; stat -c '%n %a' a.omx b.omx c.omx
SYSTEM printf 'old\n' > one.omx; ln one.omx two.omx
SAVE two.omx
SYSTEM cat one.omx; stat -c '%h' two.omx
SYSTEM ls -A | grep -c '^\.' || true
stdout:
>Assigned.
>>Assigned.
>Saving '/dev/stdout'...

LET Y = 7
Done.
>7
>
>before

LET Z = 8
>>Saving 'la'...
Can't open la
>symbolic link
symbolic link
>a.omx 644
b.omx 600
c.omx 666
>>Saving 'two.omx'...
Can't save two.omx: it has other hard links, which would keep the old text
>old
2
>0
>

=== SAVE removes the temporary files a killed save of the same file left, once they are a day old
args: /Q
stdin:
SYSTEM touch -d '2 days ago' .t.omx.AAAAAA .t.omx.BBBBBB .u.omx.CCCCCC .t.omx.DDDDDDD; touch .t.omx.EEEEEE; mkdir .t.omx.FFFFFF; touch -d '2 days ago' .t.omx.FFFFFF
LET X = 5
SAVE t.omx
SYSTEM ls -A | grep '^\.'
stdout:
>>Assigned.
>Saving 't.omx'...
Done.
>.t.omx.DDDDDDD
.t.omx.EEEEEE
.t.omx.FFFFFF
.u.omx.CCCCCC
>

=== a file larger than the system allows fails the SAVE with a message, and the program goes on
args: /Q
file: keep.omx fixtures/shell-comments.omx
stdin:
SYSTEM awk 'BEGIN { for (i = 0; i < 300; i++) print "LET V" i " = " i }' > many.omx; cp keep.omx old.omx
SYSTEM (ulimit -f 1; printf 'LOAD many.omx\nSAVE ALL keep.omx\n2+3\n' | ./ombrelix /Q; echo "status $?")
SYSTEM cmp keep.omx old.omx && echo intact; ls -A | grep -c '^\.' || true
stdout:
>>>Done.
>Saving 'keep.omx'...
Can't save keep.omx: File too large
>5
>
status 0
>intact
0
>
