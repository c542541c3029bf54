# Built-in functions: the elementary ones with their dimension rules and
# range reports, FACT, INTEGRATE with its sticky partition count and
# messages, and DERIVATIVE.

=== elementary functions of plain numbers
args: /Q
stdin:
SQRT(16)
SQRT(1\4)
LOG(1000)
LN(1)
EXP(1)
SIN(0)
COS(0)
TAN(0)
ARCTAN(1E300)
SIN(1, 2)
SQRT(16) MOD 2
SQRT(-0.0)
stdout:
>4
>0.5
>3
>0
>2.71828
>0
>1
>0
>1.5708\s
>0.841471
>Type mismatch.
>-0
>

=== a non-number argument leaves the call as written
args: /Q
stdin:
SIN(X)
COS(X / 2)
SQRT(FOO(1))
SIN(1/0)
stdout:
>SIN(X)
>COS((X / 2))
>Unknown function.
>Computational error.
--> )
>

=== range reports go to the error stream with their substitute values
args: /Q
stdin:
SQRT(-4)
LN(0)
LN(-1)
LOG(0)
LOG(-1)
EXP(1000)
EXP(-1000)
ARCSIN(2)
ARCCOS(-2)
SIN(1E16)
stdout:
>nan
>-1.79769e+308
>nan
>-1.79769e+308
>nan
>1.79769e+308
>0
>nan\s
>nan\s
>nan
>
stderr:
sqrt: DOMAIN error
log: SING error
log: DOMAIN error
log10: SING error
log10: DOMAIN error
exp: OVERFLOW error
asin: DOMAIN error
acos: DOMAIN error

=== dimensioned arguments: SQRT halves, trigonometry takes angles, others lose the dimension
args: /Q
startup: fixtures/expr-units.omx
stdin:
SQRT(4 METER^2) =
SQRT(8 METER^3) =
SIN(0.5 RADIAN)
SIN(0.5 METER)
COS(0 RADIAN)
EXP(2 METER)
EXP(3 METER / 1 METER)
LN(1 SECOND)
ARCSIN(1) =
ARCCOS(-1) =
ARCTAN(1 METER) =
SQRT(-4 METER^2) =
stdout:
>2 METER
>Performing SQRT on dimensioned number: Dimension invalid.
2.82843 METER
>0.479426
>Performing SIN on dimensioned number: Dimension lost.
0.479426
>1
>Performing EXP on dimensioned number: Dimension lost.
7.38906
>Performing EXP on dimensioned number: Dimension lost.
20.0855
>Performing LN on dimensioned number: Dimension lost.
0
>1.5708 RADIAN
>3.14159 RADIAN
>Performing ARCTAN on dimensioned number: Dimension lost.
0.785398 RADIAN
>nan METER
>
stderr:
sqrt: DOMAIN error

=== without an ANGLE dimension, trigonometry takes any dimension silently
args: /Q
startup: fixtures/expr-noangle.omx
stdin:
SIN(0.5 METER)
ARCSIN(1)
stdout:
>0.479426
>1.5708\s
>

=== FACT takes its argument as written: only an integer constant counts
args: /Q
stdin:
FACT(5)
FACT(0)
FACT(1)
FACT(-3)
FACT(12)
FACT(13)
FACT(2.5)
FACT(2+3)
FACT()
LET N = 5
FACT(N)
N!
stdout:
>120
>1
>1
>1
>479001600
>Computational error.
>Type mismatch.
>120
>1
>Assigned.
>Type mismatch.
>120
>

=== INTEGRATE by the trapezoid rule; a fourth argument sets the count for later calls
args: /Q
stdin:
DEFINE SQ(X) = X^2
INTEGRATE(SQ, 0, 1, 4)
INTEGRATE(SQ, 0, 1)
INTEGRATE(SQ, 1, 0, 4)
INTEGRATE(SQ, 1\2, 1, 2)
INTEGRATE(SIN, 0, 1, 2)
stdout:
>Defined.
>Integrating...
 Delta = 0.25
0.34375
>Integrating...
 Delta = 0.25
0.34375
>Integrating...
 Delta = -0.25
-0.34375
>Integrating...
 Delta = 0.25
0.296875
>Integrating...
 Delta = 0.5
0.450081
>

=== INTEGRATE starts with 20 partitions and is patient above 30
args: /Q
stdin:
DEFINE SQ(X) = X^2
INTEGRATE(SQ, 0, 2)
INTEGRATE(SQ, 0, 1, 30)
INTEGRATE(SQ, 0, 1, 31)
INTEGRATE(SQ, 0, 1, 32768)
stdout:
>Defined.
>Integrating...
 Delta = 0.1
2.67
>Integrating...
 Delta = 0.0333333
0.333519
>Integrating...
 Delta = 0.0322581
 (Please be patient while I think...)
0.333507
>Integrating...
 Delta = 3.05176e-05
 (Please be patient while I think...)
0.333333
>

=== INTEGRATE refuses bad partition counts and empty intervals, keeping the count
args: /Q
stdin:
DEFINE SQ(X) = X^2
INTEGRATE(SQ, 0, 1, 4)
INTEGRATE(SQ, 0, 1, 0)
INTEGRATE(SQ, 0, 1, 32769)
INTEGRATE(SQ, 0, 1, 2.5)
INTEGRATE(SQ, 0, 1, N)
INTEGRATE(SQ, 2, 2)
INTEGRATE(SQ, 0, 1)
stdout:
>Defined.
>Integrating...
 Delta = 0.25
0.34375
>Partitions must be an integer from 1 to 32768.
<NULL>\s
>Partitions must be an integer from 1 to 32768.
<NULL>\s
>Partitions must be an integer from 1 to 32768.
<NULL>\s
>Partitions must be an integer from 1 to 32768.
<NULL>\s
>Integrating...
 Delta = 0
Cannot integrate on a non-existent interval!
<NULL>\s
>Integrating...
 Delta = 0.25
0.34375
>

=== INTEGRATE needs three arguments, a function name and numeric limits and values
args: /Q
startup: fixtures/expr-units.omx
stdin:
DEFINE SQ(X) = X^2
DEFINE SYM(X) = X + Y
INTEGRATE(SQ, 0)
INTEGRATE(X^2, 0, 1)
INTEGRATE(SQ, A, 1)
INTEGRATE(SQ, 0, 1\0)
INTEGRATE(UNDEF, 0, 1)
INTEGRATE(SYM, 0, 1)
LET Z := 0
INTEGRATE(SQ, 0, 1, 1/Z)
INTEGRATE(SQ, 1/Z, 1)
INTEGRATE(SQ, 0 METER, 2 SECOND, 4)
stdout:
>Defined.
>Defined.
><NULL>\s
>Type mismatch.
>Type mismatch.
>Computational error.
--> 1\0)
>Integrating...
 Delta = 0.05
Unknown function.
>Integrating...
 Delta = 0.05
Type mismatch.
>Assigned.
>Partitions must be an integer from 1 to 32768.
Computational error.
>Computational error.
>Integrating...
 Delta = 0.5
2.75
>

=== DERIVATIVE builds the derivative tree and evaluates it
args: /Q
stdin:
DERIVATIVE(5)
DERIVATIVE(X)
DERIVATIVE(SIN(X))
DERIVATIVE(X*Y)
DERIVATIVE(X/Y)
DERIVATIVE(X^2)
DERIVATIVE(X+Y)
DERIVATIVE(X-Y)
DERIVATIVE(2+3)
DERIVATIVE(-X)
DERIVATIVE(X + NOT Y)
DERIVATIVE(X AND Y)
LET X := 3
DERIVATIVE(X^2)
stdout:
>0
>1
>1
>((1 * Y) + (X * 1))
>(((1 * Y) - (X * 1)) / (Y ^ 2))
>((2 * (X ^ 1)) * 1)
>2
>0
>0
>Type mismatch.
>Type mismatch.
>Type mismatch.
>Assigned.
>6
>

=== DERIVATIVE of a sum differentiates the right operand first
args: /Q
stdin:
TRACE ON
DERIVATIVE(A*B + C*D)
stdout:
>Tracing is on.
>Parsing: 'DERIVATIVE(A*B + C*D)'
Parsing function: 'DERIVATIVE'
Parsing: 'A*B + C*D)'
Parameter parsed: ((A * B) + (C * D))
Evaluating: DERIVATIVE(((A * B) + (C * D)))
Evaluating function 'DERIVATIVE'.
Evaluating: ((1 * D) + (C * 1))
Evaluating: (1 * D)
Evaluating: D
Evaluating variable 'D'.
Result: (1 * D)
Evaluating: (C * 1)
Evaluating: C
Evaluating variable 'C'.
Result: (C * 1)
Result: ((1 * D) + (C * 1))
Evaluating: ((1 * B) + (A * 1))
Evaluating: (1 * B)
Evaluating: B
Evaluating variable 'B'.
Result: (1 * B)
Evaluating: (A * 1)
Evaluating: A
Evaluating variable 'A'.
Result: (A * 1)
Result: ((1 * B) + (A * 1))
Evaluating: (((1 * B) + (A * 1)) + ((1 * D) + (C * 1)))
Evaluating: ((1 * B) + (A * 1))
Evaluating: (1 * B)
Evaluating: B
Evaluating variable 'B'.
Result: (1 * B)
Evaluating: (A * 1)
Evaluating: A
Evaluating variable 'A'.
Result: (A * 1)
Result: ((1 * B) + (A * 1))
Evaluating: ((1 * D) + (C * 1))
Evaluating: (1 * D)
Evaluating: D
Evaluating variable 'D'.
Result: (1 * D)
Evaluating: (C * 1)
Evaluating: C
Evaluating variable 'C'.
Result: (C * 1)
Result: ((1 * D) + (C * 1))
Result: (((1 * B) + (A * 1)) + ((1 * D) + (C * 1)))
(((1 * B) + (A * 1)) + ((1 * D) + (C * 1)))
>

=== an argument that fails fails its call, whatever the body looks up
args: /Q
stdin:
LET W = 0
LET Z = 1/W
LET Y = 2
DEFINE G(A) = Y
G(Z)
DEFINE H(A) = 5
H(Z)
G(1) + G(Z)
G(1)
stdout:
>Assigned.
>Assigned.
>Assigned.
>Defined.
>Computational error.
>Defined.
>Computational error.
>Computational error.
>2
>

=== INTEGRATE's Delta line prints not-a-number as every real does
args: /Q
stdin:
INTEGRATE(SIN, 0, 1E999 - 1E999)
stdout:
>Integrating...
 Delta = nan
nan
>

=== a built-in call that stays symbolic folds the numbers a user function put into it
args: /Q
stdin:
DEFINE F(X) = SIN(Q + 2*X)
F(3)
DEFINE G(X) = SIN(Q, 1/X)
G(2)
G(0)
SIN(Q, 1 + 2)
SIN(A + 1 + 2)
stdout:
>Defined.
>SIN((Q + 6))
>Defined.
>SIN(Q,0.5)
>Computational error.
>SIN(Q,3)
>SIN(((A + 1) + 2))
>

=== ABS, ROUND, FLOOR and CEIL keep an exact number exact and make a whole real an integer
args: /Q
stdin:
ABS(-7)
ABS(-5\2)
ABS(-2.5)
ABS(-2147483647 - 1)
ROUND(2.5)
ROUND(-2.5)
ROUND(-0.2)
ROUND(7\2)
FLOOR(-5\2)
FLOOR(2.9)
CEIL(5\2)
CEIL(-2.9)
FLOOR(4)
ROUND(2147483647.6)
ROUND(1E300)
FACTOR ROUND(12.4)
ROUND(2.6) MOD 2
stdout:
>7
>5\2
>2.5
>2.14748e+09
>3
>-3
>0
>4
>-3
>2
>3
>-2
>4
>2.14748e+09
>1e+300
>Factors are: 1,12,2,6,3,4,\b\s
The prime factorization is: 2,2,3
>1
>

=== a dimensioned number keeps its dimension and rounds in its default unit
args: /Q
startup: ../../data/ombrelix.omx
stdin:
ABS(-3 FT) =
ROUND(1.7 FT) =
ROUND(1.7 FT / (1 FT)) * 1 FT = FT
FLOOR(-0.2 M) =
CEIL(2.01 KM) = KM
ROUND(20.6 CELSIUS) = CELSIUS
ROUND(3 M / (2 M))
stdout:
>0.9144 METER
>1 METER
>2  FT
>-1 METER
>2.01  KM
>20.85  CELSIUS
>2\s
>

=== MIN and MAX give the chosen argument itself, of one dimension
args: /Q
startup: ../../data/ombrelix.omx
stdin:
MIN(3, 1\2, 0.7)
MAX(3, 1\2, 0.7)
MAX(1, 2, 3, 2)
MIN(-1, -1.0)
MAX(3 FT, 1 M) =
MIN(3 FT, 1 M) = FT
MIN(2 M / (1 M), 3)
MAX(3 FT, 2) =
MAX(1 M, 1 S, 1 KG) =
stdout:
>1\2
>3
>3
>-1
>1 METER
>3  FT
>2\s
>Error: MAX takes numbers of one dimension.
--> =
>Error: MAX takes numbers of one dimension.
--> =
>

=== a wrong number of arguments is refused, a symbolic one keeps the call, a user function comes first
args: /Q
stdin:
ROUND(3.14159, 2)
MIN(1)
MAX(7)
MIN(X, 2)
ROUND(X + 1 + 2)
DEFINE F(Y) = ROUND(Y) + MAX(Y, Y ^ 2)
F(2.4)
F(Z)
DEFINE ABS(X) = 42
ABS(-1)
MIN(1, 1/0)
stdout:
>Error: ROUND takes one number.
>Error: MIN takes two or more numbers.
>Error: MAX takes two or more numbers.
>MIN(X,2)
>ROUND(((X + 1) + 2))
>Defined.
>7.76
>(ROUND(Z) + MAX(Z,(Z ^ 2)))
>Defined.
>42
>Computational error.
--> )
>
