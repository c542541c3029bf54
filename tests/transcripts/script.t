# Script mode: --script or -s as the first argument. No banner and no
# prompts, diagnostics on standard error, nobody asked, and exit status 1
# when any line failed.

=== results one per line, diagnostics apart, status 1 after a failing line
args: --script
startup: fixtures/units-basic.omx
stdin:
LET X = 5
X * 2
1/0
2 METER + 3 SECOND
SQRT(-1)
3 FEET = INCHES
stdout:
Assigned.
10
5\s
nan
36  INCHES
stderr:
Computational error.
Adding unlike dimensions!
sqrt: DOMAIN error
status: 1

=== no line failed: status 0, and no line end at the end of input
args: -s
stdin:
2+2
stdout:
4
status: 0

=== a dimensioned result without a target shows its default unit, never asking
args: --script
startup: fixtures/units-basic.omx
stdin:
6 FEET
MILES
stdout:
1.8288 METER
MILES
stderr:
Note: MILES is a unit, read here as a name: a unit is read after a number, as in 1 MILES.
status: 0

=== a target that cannot be had fails the line and gives no result
args: --script
startup: fixtures/units-basic.omx
stdin:
5 MILE = MILEZ
5 MILE = SECONDS
PREVIOUS
stdout:
<NULL>\s
stderr:
Invalid unit specifier.
LENGTH DIMENSION INCOMPATIBILITY.
TIME DIMENSION INCOMPATIBILITY.
status: 1

=== the replace question is not asked; the old value gives way
args: -s
stdin:
LET X = 1
LET X = 2
X
stdout:
Assigned.
Assigned.
2
status: 0

=== before run-once arguments
args: --script 5 MILE
startup: fixtures/units-basic.omx
stdout:
8046.72 METER
status: 0

=== run-once with a failing target
args: -s 5 MILE = MILEZ
startup: fixtures/units-basic.omx
stderr:
Invalid unit specifier.
status: 1

=== QUIT after a failed line
args: --script
stdin:
FOO(1)
QUIT
2
stdout:
stderr:
Unknown function.
status: 1

=== without the switch nothing changes: errors on standard output, status 0
args: /Q
stdin:
1/0
stdout:
>Computational error.
>
status: 0

# A LOAD that fails fails its line, in script mode and run once.

=== run once, a LOAD of a missing file fails
args: LOAD missing.omx
stdout:
Can't open missing.omx
status: 1

=== script mode: a missing file
args: -s LOAD missing.omx
stderr:
Can't open missing.omx
status: 1

=== script mode: a directory
args: -s LOAD .
stderr:
Can't open .
status: 1

=== script mode: a device
args: -s LOAD /dev/null
stderr:
Can't open /dev/null
status: 1

=== script mode: a read error names the line it reached
args: -s LOAD /proc/self/mem
stderr:
Can't read /proc/self/mem at line 1: Input/output error
status: 1

=== script mode: a file that loads itself fails the outer LOAD, and its lines' errors name file and line
args: -s
file: shell-self.omx fixtures/shell-self.omx
stdin:
LET N = 0
LOAD shell-self.omx
N
stdout:
Assigned.
1
stderr:
shell-self.omx:2: Can't load shell-self.omx: it is already being loaded.
status: 1

=== script mode: a chain too deep fails every LOAD on the way
args: -s
stdin:
SYSTEM for i in $(seq 1 17); do printf "LOAD c%d.omx\\n" $((i + 1)) > c$i.omx; done
LOAD c1.omx
stderr:
c16.omx:1: Can't load c17.omx: definitions files nested too deeply.
status: 1

=== script mode: the errors of a file's lines are told with file and line, and the LOAD itself succeeds
args: -s
file: E.OMX fixtures/shell-lasterror.omx
stdin:
LOAD E.OMX
X
stdout:
Done.
2
stderr:
E.OMX:3: No user-defined variable 'NOSUCH'.
E.OMX:4: Computational error.
E.OMX:4: --> 1\\0
status: 1

=== a nested failed LOAD is told after the output of the lines before it
args: /Q
stdin:
SYSTEM printf "LOAD b.omx\\n2+3\\n" > a.omx; printf "LOAD nosuch.omx\\n" > b.omx
LOAD a.omx
stdout:
>>5
Can't open nosuch.omx
>

=== a byte-order mark before a file's first line is skipped
args: -s
stdin:
SYSTEM printf "\\357\\273\\277LET X = 5\\n" > bom.omx
LOAD bom.omx
X
stdout:
Done.
5

=== a byte-order mark before the first line of a script is skipped
args: -s
stdin:
\xEF\xBB\xBF2+3
\xEF\xBB\xBF2+3
stdout:
5
stderr:
Syntax error.
--> \xEF\xBB\xBF2+3
status: 1


# In script mode every diagnostic goes to standard error and fails the run,
# also one that comes with a result.

=== script mode: DELETE of an unknown name
args: -s DELETE NOSUCH
stderr:
No user-defined variable 'NOSUCH'.
status: 1

=== script mode: DELETE of an unknown function
args: -s DELETE NOSUCH(
stderr:
No user-defined function 'NOSUCH'.
status: 1

=== script mode: BASE out of range
args: -s BASE 99
stderr:
Invalid base.  Usage:  BASE ['='] <base, in base 10>
status: 1

=== script mode: DIGITS out of range
args: -s DIGITS 99
stderr:
Invalid digits.  Usage:  DIGITS ['='] <significant digits, 1 to 17>
status: 1

=== script mode: FRACTION of an unknown style
args: -s FRACTION HALF
stderr:
Usage: FRACTION IMPROPER  or  FRACTION MIXED
status: 1

=== script mode: FACTOR of a real
args: -s FACTOR 2.5
stderr:
Non-integers are un-factorable.
status: 1

=== script mode: a range report, with its substitute value
args: -s EXP(1000)
stdout:
1.79769e+308
stderr:
exp: OVERFLOW error
status: 1

=== script mode: adding unlike dimensions, with its result
args: -s
startup: fixtures/units-basic.omx
stdin:
1 METER + 1 SECOND
stdout:
2\s
stderr:
Adding unlike dimensions!
status: 1

=== script mode: DIMENSION with an invalid name
args: -s DIMENSION 1X
stderr:
Invalid name.
status: 1

=== script mode: a duplicate unit
args: -s
startup: fixtures/units-basic.omx
stdin:
UNIT METER 1 LENGTH
stderr:
Duplicate unit.
status: 1

=== script mode: a duplicate dimension
args: -s
startup: fixtures/units-basic.omx
stdin:
DIMENSION LENGTH
stderr:
Duplicate dimension name.
status: 1

=== at the prompt the same lines print as before
args: /Q
startup: fixtures/units-basic.omx
stdin:
DELETE NOSUCH
BASE 99
DIGITS 99
FACTOR 2.5
EXP(1000)
DIMENSION 1X
UNIT METER 1 LENGTH
DIMENSION
stdout:
>No user-defined variable 'NOSUCH'.
>Invalid base.  Usage:  BASE ['='] <base, in base 10>
>Invalid digits.  Usage:  DIGITS ['='] <significant digits, 1 to 17>
>Non-integers are un-factorable.
>1.79769e+308
>Invalid name.
>Duplicate unit.
>Missing dimension name.
>
stderr:
exp: OVERFLOW error

=== script mode combines with the other switches in any order
args: /Q -s 1/0
stderr:
Computational error.
status: 1

=== script mode after --trust
args: --trust --script 2+3
stdout:
5

=== script mode: --help after -s prints the help
args: -s -h 2+3
startup: none
stdout:
Usage: ombrelix [/Q] [/N] [expression]
       ombrelix --script | -s [--no-user] [--trust] [expression]
       ombrelix --help | -h | --version

A calculator for numbers with units of measure. Without an expression it
reads lines at the prompt '>'; with one it handles that line and ends.
The switches come before the expression, in any order.

  /Q             leave out the banner
  /N, --no-user  leave out your own definitions file,
                 ~/.config/ombrelix/user.omx (or in $XDG_CONFIG_HOME)
  -s, --script   for scripts: no banner or prompts, messages on standard
                 error, no questions, exit status 1 after a failed line
  --json         the same with one JSON object per input line
  -t, --terse    the same with only the value and its unit per input line
  --trust        let files read by LOAD run SYSTEM and SAVE
  -h, --help     show this text
  --version      show the version
  ?              show the usage line (as the first argument only)

Main commands (HELP at the prompt gives a summary of all):
  60 MPH = KM PER HOUR     a result in the unit asked for
  100 km/h = m/s           the same with symbols: case counts in a word
                           with a lower-case letter (mW milli, MW mega)
  LET X = expr             a variable; DEFINE F(X) = expr, a function
  ? unit                   the dimension of a unit and the units that fit
  SEARCH word              the names that contain the word, with their values
  LIST, DELETE X           the variables and functions; remove one
  SAVE file, LOAD file     write or read a definitions file
  QUIT                     end the program (so does Ctrl-D)

=== script mode: an unknown switch after -s is refused
args: -s --frobnicate
startup: none
stderr:
ombrelix: unknown switch --frobnicate (see ombrelix --help)
status: 2

