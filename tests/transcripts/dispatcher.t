# The line dispatcher: command words matched by prefix in any case, the
# expression path with its error messages and "-->" lines, PREVIOUS kept
# only from lines that succeeded, and empty or blank lines.

=== a line that starts with a command word is that command
args: /Q
stdin:
LETTER=5
TER
UNITS
BASEX
FACTORIAL
HELPME
LISTING
QUITTER NOW
2
stdout:
>Assigned.
>5
>Missing conversion factor.
>Invalid base.  Usage:  BASE ['='] <base, in base 10>
>Non-integers are un-factorable.
>You may type a command or an expression for immediate evaluation.
Operators are: + - * / ^ ! not and or mod ( )
Built in functions are: exp(), ln(), log(), sqrt(), fact(), sin(), cos(),
  tan(), arcsin(), arccos(), arctan(), integrate(f,a,b[,p]), derivative(e),
  abs(), round(), floor(), ceil(), min(a,b,...), max(a,b,...).
Built in commands are: HELP, QUIT, INFO, LET, DEFINE, LIST, DELETE, FACTOR,
  TRACE, FRACTION, BASE, DIGITS, DIMENSION, UNIT, ?, SEARCH (or ??), SAVE,
  LOAD, and SYSTEM.
>PREVIOUS = 5
TER = 5
>\c

=== command words in any case; the argument keeps the case it was typed in
args: /Q
stdin:
let x = 5
Let y = x + 1
y
fraction MIXED
FRACTION mixed
fractionmixed
FrAcTiOnImproper
stdout:
>Assigned.
>Assigned.
>6
>Fractions will be displayed in mixed format.
>Usage: FRACTION IMPROPER  or  FRACTION MIXED
>Fractions will be displayed in mixed format.
>Fractions will be displayed in improper format.
>

=== expressions are upper-cased whole; parentheses make a command-like name an expression
args: /Q
stdin:
x + 2*3
(UNITY)+1
(let)
stdout:
>(X + 6)
>(UNITY + 1)
>LET
>

=== every reachable error message, and the "-->" line where the parse stopped
args: /Q
stdin:
2 3
2 # 3
(2+3
2)
1\0
3 + 1\0
FOO(1)
NOT 1.5
1.5 MOD 2
stdout:
>Syntax error.
--> 3
>Syntax error.
--> # 3
>Unbalanced parenthesis.
>Syntax error.
--> )
>Computational error.
--> 1\0
>Computational error.
--> 1\0
>Unknown function.
>Type mismatch.
>Type mismatch.
>

=== a usage error shows its text alone, without a code line
args: /Q
stdin:
LET
DELETE
DEFINE F
stdout:
>Error: missing '='. To use LET type:
  LET <variable name> = <expression>
or
  LET <variable name> := <expression>
>To delete a variable type:
  DELETE <variable name>
To delete a function type:
  DELETE <function name>(
>Bad function definition.
>

=== PREVIOUS changes only after a line that succeeded
args: /Q
stdin:
PREVIOUS
5
1\0
PREVIOUS
2 3
PREVIOUS
(2+3
FOO(1)
PREVIOUS
PREVIOUS * 2
PREVIOUS + 1
PREVIOUS
LET Q = 1
PREVIOUS
stdout:
><NULL>\s
>5
>Computational error.
--> 1\0
>5
>Syntax error.
--> 3
>5
>Unbalanced parenthesis.
>Unknown function.
>5
>10
>11
>11
>Assigned.
>11
>

=== an empty "=" target on a plain number shows the number
args: /Q
stdin:
2*3 =
2*3
stdout:
>6
>6
>

=== empty lines and lines of blanks and tabs do nothing
args: /Q
stdin:

\s\s\s
\t\s\t
\s\s2\t+\s\s3\s\s
stdout:
>>>>5
>
