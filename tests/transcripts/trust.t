# Files read by LOAD are data: SYSTEM and SAVE on their lines are refused,
# naming the file and the line, unless the LOAD trusts the file (LOAD TRUSTED,
# or --trust for the run). The start-up file keeps its rights. A file that
# redefines a built-in name says so in script mode (and at a terminal), and
# input that is echoed shows its control characters escaped.

=== a hostile file: its command and its SAVE are refused, its escape bytes shown escaped, the rest loads
args: /Q
startup: fixtures/trust-startup.omx
file: trust-hostile.omx fixtures/trust-hostile.omx
stdin:
LOAD trust-hostile.omx
LIST
SQRT(4)
SYSTEM test -e pwned.txt || test -e stolen.omx || echo nothing written
stdout:
>trust-hostile.omx:3: SYSTEM refused: a loaded file may not run commands (LOAD TRUSTED trust-hostile.omx allows it).
trust-hostile.omx:4: SAVE refused: a loaded file may not write files (LOAD TRUSTED trust-hostile.omx allows it).
--> ^[[2J+1
Done.
>PREVIOUS = <NULL>\s
PI = 3
CUPS = 4
TEA = 2
CUBE(X) = (X ^ 3)
SQRT(X) = X
TWICE(X) = (2 * X)
>4
>nothing written
>

=== in script mode the refusals, the notes and the errors of a file's lines name the file and line, on standard error
args: -s
startup: fixtures/trust-startup.omx
file: trust-hostile.omx fixtures/trust-hostile.omx
stdin:
LOAD trust-hostile.omx
SYSTEM test -e pwned.txt || test -e stolen.omx || echo nothing written
stdout:
Done.
nothing written
stderr:
trust-hostile.omx:3: SYSTEM refused: a loaded file may not run commands (LOAD TRUSTED trust-hostile.omx allows it).
trust-hostile.omx:4: SAVE refused: a loaded file may not write files (LOAD TRUSTED trust-hostile.omx allows it).
Note: trust-hostile.omx:5 redefines the built-in PI.
Note: trust-hostile.omx:6 redefines the built-in function SQRT.
trust-hostile.omx:8: Syntax error.
trust-hostile.omx:8: --> ^[[2J+1
status: 1

=== LOAD TRUSTED gives the file full rights
args: -s
startup: fixtures/trust-startup.omx
file: trust-hostile.omx fixtures/trust-hostile.omx
stdin:
LOAD TRUSTED trust-hostile.omx
SYSTEM cat pwned.txt
stdout:
Saving 'stolen.omx'...
Done.
PWNED
stderr:
Note: trust-hostile.omx:5 redefines the built-in PI.
Note: trust-hostile.omx:6 redefines the built-in function SQRT.
trust-hostile.omx:8: Syntax error.
trust-hostile.omx:8: --> ^[[2J+1
after: stolen.omx

LET CUPS = 4
status: 1

=== --trust gives every file full rights, in any place among the switches
args: --trust -s
startup: fixtures/trust-startup.omx
file: trust-hostile.omx fixtures/trust-hostile.omx
stdin:
LOAD trust-hostile.omx
SYSTEM cat pwned.txt
stdout:
Saving 'stolen.omx'...
Done.
PWNED
stderr:
Note: trust-hostile.omx:5 redefines the built-in PI.
Note: trust-hostile.omx:6 redefines the built-in function SQRT.
trust-hostile.omx:8: Syntax error.
trust-hostile.omx:8: --> ^[[2J+1
status: 1

=== trust goes to the file named: a trusted file passes it on only by LOAD TRUSTED, an untrusted one cannot give it
args: -s
file: trust-outer.omx fixtures/trust-outer.omx
file: trust-inner.omx fixtures/trust-inner.omx
stdin:
LOAD TRUSTED trust-outer.omx
LOAD trust-outer.omx
stdout:
inner ran
Done.
Done.
stderr:
trust-inner.omx:1: SYSTEM refused: a loaded file may not run commands (LOAD TRUSTED trust-inner.omx allows it).
trust-inner.omx:1: SYSTEM refused: a loaded file may not run commands (LOAD TRUSTED trust-inner.omx allows it).
trust-inner.omx:1: SYSTEM refused: a loaded file may not run commands (LOAD TRUSTED trust-inner.omx allows it).
status: 1

=== TRUSTED is a word of its own in capitals, as ALL is for SAVE
args: /Q
file: trust-inner.omx fixtures/trust-inner.omx
stdin:
load trusted trust-inner.omx
LOAD TRUSTEDtrust-inner.omx
LOAD TRUSTED
stdout:
>Can't open trusted trust-inner.omx
>Can't open TRUSTEDtrust-inner.omx
>Can't open TRUSTED
>

=== the start-up file keeps full rights, and redefining its names at the prompt says nothing
args: -s
startup: fixtures/trust-startup.omx
stdin:
SYSTEM cat started.txt
LET PI = 3
DEFINE CUBE(X) = X
DEFINE SQRT(X) = X
stdout:
started
Assigned.
Redefined.
Defined.

=== without a terminal or script mode a redefinition from a file is silent, as before
args: /Q
startup: fixtures/trust-startup.omx
file: trust-hostile.omx fixtures/trust-hostile.omx
stdin:
LOAD TRUSTED trust-hostile.omx
PI
stdout:
>Saving 'stolen.omx'...
--> ^[[2J+1
Done.
>3
>

=== a file redefining its own names, or new ones, gets no note
args: -s
startup: fixtures/trust-startup.omx
stdin:
SYSTEM printf "LET K = 1\\nLET K = 2\\nDEFINE G(X) = X\\nDEFINE G(X) = 2*X\\n" > own.omx
LOAD own.omx
G(K)
stdout:
Done.
4

=== echoed input shows control characters other than tab escaped
args: /Q
stdin:
2 \e]0;owned\x07+1
5 +\t\x01
LOAD \e[31mred.omx
SAVE \e[31m/
1+\x7F
DELETE \e
stdout:
>Syntax error.
--> ^[]0;OWNED^G+1
>Syntax error.
--> ^A
>Can't open ^[[31mred.omx
>Saving '^[[31m/'...
Can't open ^[[31m/
>Syntax error.
--> ^?
>No user-defined variable '^['.
>

=== the trace shows the text it parses escaped
args: /Q
stdin:
TRACE ON
\e[2J
stdout:
>Tracing is on.
>Parsing: '^[[2J'
Number parsed: 0
Syntax error.
--> ^[[2J
>

=== a note alone does not fail a script
args: -s
startup: fixtures/trust-startup.omx
stdin:
SYSTEM echo "LET PI = 3" > pi.omx
LOAD pi.omx
PI
stdout:
Done.
3
stderr:
Note: pi.omx:1 redefines the built-in PI.

