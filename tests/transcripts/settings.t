# Settings and information commands: HELP, INFO, QUIT/EXIT/BYE, TRACE, BASE,
# FRACTION and SYSTEM.

=== HELP prints its eight lines and ignores what follows
args: /Q
stdin:
HELP
help me please
stdout:
>You may type a command or an expression for immediate evaluation.
Operators are: + - * / ^ ! not and or mod ( )
Built in functions are: exp(), ln(), log(), sqrt(), fact(), sin(), cos(),
  tan(), arcsin(), arccos(), arctan(), integrate(f,a,b[,p]), derivative(e),
  abs(), round(), floor(), ceil(), min(a,b,...), max(a,b,...).
Built in commands are: HELP, QUIT, INFO, LET, DEFINE, LIST, DELETE, FACTOR,
  TRACE, FRACTION, BASE, DIGITS, DIMENSION, UNIT, ?, SEARCH (or ??), SAVE,
  LOAD, and SYSTEM.
>You may type a command or an expression for immediate evaluation.
Operators are: + - * / ^ ! not and or mod ( )
Built in functions are: exp(), ln(), log(), sqrt(), fact(), sin(), cos(),
  tan(), arcsin(), arccos(), arctan(), integrate(f,a,b[,p]), derivative(e),
  abs(), round(), floor(), ceil(), min(a,b,...), max(a,b,...).
Built in commands are: HELP, QUIT, INFO, LET, DEFINE, LIST, DELETE, FACTOR,
  TRACE, FRACTION, BASE, DIGITS, DIMENSION, UNIT, ?, SEARCH (or ??), SAVE,
  LOAD, and SYSTEM.
>

=== INFO prints five lines; the node count follows what is kept
args: /Q
stdin:
INFO
LET A = B + C
info whatever
stdout:
\~>Ombrelix Version 2\.4\S.*
\~Compiled on [A-Z][a-z]{2} {1,2}[0-9]{1,2} [0-9]{4} at [0-9]{2}:[0-9]{2}:[0-9]{2} with \S.* [0-9]+\.
Maximum fundamental dimensions: 15
There are currently 0 nodes allocated.
\~At least [0-9]+K of memory is available\.
>Assigned.
\~>Ombrelix Version 2\.4\S.*
\~Compiled on [A-Z][a-z]{2} {1,2}[0-9]{1,2} [0-9]{4} at [0-9]{2}:[0-9]{2}:[0-9]{2} with \S.* [0-9]+\.
Maximum fundamental dimensions: 15
There are currently 3 nodes allocated.
\~At least [0-9]+K of memory is available\.
>

=== QUIT ends at once with status 0, words after it ignored
args: /Q
stdin:
1
QUIT NOW
2
stdout:
>1
>\c

=== EXIT
args: /Q
stdin:
exit
2
stdout:
>\c

=== BYE with words
args: /Q
stdin:
Bye bye then
2
stdout:
>\c

=== QUIT run once
args: QUIT
stdout:

=== TRACE: only OFF, in any case, switches tracing off
args: /Q
stdin:
TRACE
2+3
TRACE OFF
2+3
TRACE ON
TRACE off
TRACE OFFICE
TRACE NO
TRACE OFF NOW
TRACE Off
4
stdout:
>Tracing is on.
>Parsing: '2+3'
Number parsed: 2
Number parsed: 3
Evaluating: (2 + 3)
Result: 5
5
>Tracing is off.
>5
>Tracing is on.
>Tracing is off.
>Tracing is on.
>Tracing is on.
>Tracing is on.
>Tracing is off.
>4
>

=== BASE shows, sets and refuses
args: /Q
stdin:
BASE
BASE =
BASE=16
BASE
BASE = 8
BASE 2
BASE =16
BASE 10
BASE 16X
BASE +12
BASE 1
BASE 36
BASE 0
BASE 37
BASE -2
BASE X
BASE 99999
BASE 65552
BASE
stdout:
>Default numeric base is 10.
>Default numeric base is 10.
>New default numeric base is 16.
>Default numeric base is 16.
>New default numeric base is 8.
>New default numeric base is 2.
>New default numeric base is 16.
>New default numeric base is 10.
>New default numeric base is 16.
>New default numeric base is 12.
>New default numeric base is 1.
>New default numeric base is 36.
>Invalid base.  Usage:  BASE ['='] <base, in base 10>
>Invalid base.  Usage:  BASE ['='] <base, in base 10>
>Invalid base.  Usage:  BASE ['='] <base, in base 10>
>Invalid base.  Usage:  BASE ['='] <base, in base 10>
>Invalid base.  Usage:  BASE ['='] <base, in base 10>
>Invalid base.  Usage:  BASE ['='] <base, in base 10>
>Default numeric base is 36.
>

=== BASE changes how integers are read and shown
args: /Q
stdin:
BASE 16
10+6
BASE 10
10+6
stdout:
>New default numeric base is 16.
>0x16
>New default numeric base is 10.
>16
>

=== FRACTION takes exactly IMPROPER or MIXED
args: /Q
stdin:
FRACTION MIXED
7\2
FRACTION mixed
FRACTION MIX
FRACTION
FRACTION MIXED X
7\2
FRACTION IMPROPER
7\2
stdout:
>Fractions will be displayed in mixed format.
>3\1\2
>Usage: FRACTION IMPROPER  or  FRACTION MIXED
>Usage: FRACTION IMPROPER  or  FRACTION MIXED
>Usage: FRACTION IMPROPER  or  FRACTION MIXED
>Usage: FRACTION IMPROPER  or  FRACTION MIXED
>3\1\2
>Fractions will be displayed in improper format.
>7\2
>

=== SYSTEM runs /bin/sh; its output lands in order with ours
args: /Q
stdin:
SYSTEM echo hello
SYSTEM
SYSTEM echo out; echo err >&2
SYSTEM test -x /bin/sh && echo "sh is there"
SYSTEM printf '%s|' a    b
2
stdout:
>hello
>>out
>sh is there
>a|b|>2
>
stderr:
err

=== SYSTEM that fails or exits non-zero
args: /Q
stdin:
SYSTEM exit 3
SYSTEM false
SYSTEM no_such_command_here
1
stdout:
>Error: Unable to run shell.
>Error: Unable to run shell.
>Error: Unable to run shell.
>1
>
stderr:
\~.*no_such_command_here.*not found

=== SYSTEM failure run once gives status 1
args: SYSTEM false
stdout:
Error: Unable to run shell.
status: 1

=== INFO claims no more memory than the address-space limit leaves
args: /Q INFO
limit: 64
stdout:
\~Ombrelix Version 2\.4\S.*
\~Compiled on .*
Maximum fundamental dimensions: 15
There are currently 0 nodes allocated.
\~At least ([0-9]{1,4}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-6])K of memory is available\.
