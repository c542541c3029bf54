# The printer: integers in every base, fraction styles, reals with nan and
# inf, dimensioned numbers, calls and fully parenthesised trees.

=== integers in bases 10, 16, 2, 8 and 36, negative ones with the sign after the prefix
args: /Q
stdin:
BASE 16
0D255
0
-0D255
-7FFFFFFF - 1
BASE 2
0D255
-0D5
BASE 8
0D255
-0D8
BASE 36
0D71
BASE 10
0XFF
-2147483647 - 1
stdout:
>New default numeric base is 16.
>0xFF
>0x0
>0x-FF
>0x-80000000
>New default numeric base is 2.
>0b11111111
>0b-101
>New default numeric base is 8.
>(base 8) 377
>(base 8) -10
>New default numeric base is 36.
>(base 36) 1Z
>New default numeric base is 10.
>255
>-2147483648
>

=== fractions and reals print in decimal whatever the base
args: /Q
stdin:
BASE 16
1\A
0D5/0D10
X + 1\2
stdout:
>New default numeric base is 16.
>1\10
>0.5
>(X + 1\2)
>

=== improper and mixed fraction styles
args: /Q
stdin:
7\2
-7\2
FRACTION MIXED
7\2
1\2
-7\2
-1\2
-(1\2)
X * 7\2
4\2
FRACTION IMPROPER
7\2
stdout:
>7\2
>-7\2
>Fractions will be displayed in mixed format.
>3\1\2
>0\1\2
>-3\-1\2
>0\-1\2
>0\-1\2
>(X * 3\1\2)
>2
>Fractions will be displayed in improper format.
>7\2
>

=== reals: six significant digits, plain or exponent form, nan and inf
args: /Q
stdin:
2.0
1/3
1E10
0.00001
0.0001
123456.7
1234567.0
-0.0
1E400
-1E400
1E400 - 1E400
stdout:
>2
>0.333333
>1e+10
>1e-05
>0.0001
>123457
>1.23457e+06
>-0
>inf
>-inf
>nan
>

=== dimensioned numbers show their base-unit value and default unit
args: /Q
startup: fixtures/expr-units.omx
stdin:
3 FOOT =
3 METER / 1 METER
3 METER * 2 SECOND =
X * 3 FOOT
stdout:
>0.9144 METER
>3\s
>6 METER SECOND\s
>(X * 0.9144 METER)
>

=== trees print one pair of parentheses for every operator node
args: /Q
stdin:
(X + 1) * Y
-X
NOT X
N!
~X
X AND Y
X && Y
X OR Y || Z
X MOD 2 | Y & 3
SIN(X / 2)
F(1, X + 2)
F(G(X), 1\2, 2.5)
stdout:
>((X + 1) * Y)
>(- X)
>(NOT X)
>(N !)
>(~ X)
>(X AND Y)
>(X && Y)
>((X OR Y) || Z)
>((X MOD 2) | (Y & 3))
>SIN((X / 2))
>Unknown function.
>Unknown function.
>

=== calls print their arguments with commas and no blanks
args: /Q
stdin:
DEFINE H(Z) = Z
H(SIN(X))
ARCTAN(X, Y + 1)
TRACE ON
H(1, X + 2)
stdout:
>Defined.
>SIN(X)
>ARCTAN(X,(Y + 1))
>Tracing is on.
>Parsing: 'H(1, X + 2)'
Parsing function: 'H'
Parsing: '1, X + 2)'
Number parsed: 1
Parameter parsed: 1
Parsing: ' X + 2)'
Number parsed: 2
Parameter parsed: (X + 2)
Evaluating: H(1,(X + 2))
Evaluating function 'H'.
Parameter 1 evaluated to: 1
Evaluating: (X + 2)
Evaluating: X
Evaluating variable 'X'.
Result: (X + 2)
Parameter 2 evaluated to: (X + 2)
1
>

=== a missing value prints as <NULL> with its trailing blank
args: /Q
stdin:
PREVIOUS
X + PREVIOUS
stdout:
><NULL>\s
><NULL>\s
>

=== infinities and NaN go to a file in a form that reads back, in any base
args: /Q
startup: fixtures/expr-units.omx
stdin:
LET X := 1E400
LET Y := -X
LET N := X - X
LET D := 1E400 METER
LET E := D - D
BASE 16
SAVE F
BASE 10
DELETE X
DELETE Y
DELETE N
DELETE D
DELETE E
LOAD F
LIST VARIABLES
stdout:
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>New default numeric base is 16.
>Saving 'F'...
Done.
>New default numeric base is 10.
>Variable Deleted.
>Variable Deleted.
>Variable Deleted.
>Variable Deleted.
>Variable Deleted.
>Done.
>PREVIOUS = <NULL>\s
X = inf
Y = -inf
N = nan
D = inf METER
E = nan METER
>
after: F

LET X = 0D1E999
LET Y = -0D1E999
LET N = (0D1E999 - 0D1E999)
LET D = 0D1E999 LENGTH
LET E = (0D1E999 LENGTH - 0D1E999 LENGTH)
