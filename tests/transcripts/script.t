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
