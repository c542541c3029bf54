# The evaluator: variables and their busy flags, user functions called by
# substitution, symbolic results, lookups in order, runaway recursion, and
# the trace lines.

=== unknown names stay symbolic; a self-reference never loops
args: /Q
stdin:
X + 2*3
LET X = X + 1
X
X * 2
LET A = B
LET B = A
A
B
stdout:
>(X + 6)
>Assigned.
>(X + 1)
>((X + 1) * 2)
>Assigned.
>Assigned.
>A
>B
>

=== a variable set with = follows later changes; one set with := does not
args: /Q
stdin:
LET B := 2
LET A = B * 10
LET C := B * 10
DELETE B
LET B := 3
A
C
stdout:
>Assigned.
>Assigned.
>Assigned.
>Variable Deleted.
>Assigned.
>30
>20
>

=== user functions: extra arguments are dropped, missing ones stay names
args: /Q
stdin:
DEFINE F(X) = X * Y
LET Y := 3
F(2)
F(2, 5)
F(2, 1/0)
F(2, FOO(1))
DEFINE G(P, Q) = P + Q
G(1)
G(1, 2, 3)
stdout:
>Defined.
>Assigned.
>6
>6
>Computational error.
--> )
>Unknown function.
>Defined.
>(1 + Q)
>3
>

=== substitutions follow one another in the same working copy
args: /Q
stdin:
DEFINE G(X, Y) = X + Y
G(Y, 2)
G(Z, Q)
DEFINE K(A) = A * A
K(X + 1)
stdout:
>Defined.
>4
>(Z + Q)
>Defined.
>((X + 1) * (X + 1))
>

=== numbers bound to parameters give what putting them in the body gives, in the calls and built-ins the body reaches
args: /Q
stdin:
DEFINE F(X) = X * X + 2 * X + 1
F(3)
F(1\2)
F(2.5)
DEFINE SQ(X) = X^2
DEFINE G(N) = FACT(N) + INTEGRATE(SQ, 0, N, N)
G(4)
DEFINE D(X) = DERIVATIVE(X^3) + DERIVATIVE(X * Y)
D(2)
DEFINE S(X) = SIN(X + Y) + COS(X * Y, X)
S(2)
DEFINE P(X, X) = X
P(1, 2)
P(1, 2, 3)
DEFINE Q(X, Y) = X + Y
Q(Y, 2)
Q(2)
Q(2, Y)
LET Y = X
DEFINE R(X) = X + Y + SIN(Y + X)
R(2)
DEFINE W(X) = F(X) + F(X + 1) * R(X)
W(1)
DEFINE Z(A) = Z(A + 1)
Z(1)
Z(X)
stdout:
>Defined.
>16
>9\4
>12.25
>Defined.
>Defined.
>Integrating...
 Delta = 1
46
>Defined.
>(0 + ((0 * Y) + 2))
>Defined.
>(SIN((2 + Y)) + COS((2 * Y),2))
>Defined.
>1
>1
>Defined.
>4
>(2 + Y)
>(2 + Y)
>Assigned.
>Defined.
>((2 + X) + SIN((Y + 2)))
>Defined.
>(4 + (9 * ((1 + X) + SIN((Y + 1)))))
>Defined.
>Error: expression nested too deeply.
>Error: expression nested too deeply.
>

=== a user function hides a built-in one; unknown functions are errors
args: /Q
stdin:
SIN(0)
DEFINE SIN(X) = X + 100
SIN(1)
FOO(1)
FOO(1) + X
X + FOO(1)
stdout:
>0
>Defined.
>101
>Unknown function.
>Unknown function.
>Unknown function.
>

=== an error in an operand wins over a symbolic one
args: /Q
stdin:
LET Z := 0
X + 1/Z
1/Z + X
PREVIOUS
stdout:
>Assigned.
>Computational error.
>Computational error.
><NULL>\s
>

=== PREVIOUS holds the last result and is unchanged by failing lines
args: /Q
stdin:
PREVIOUS + 1
6 * 7
PREVIOUS + 1
2 3
1\0
PREVIOUS
stdout:
><NULL>\s
>42
>43
>Syntax error.
--> 3
>Computational error.
--> 1\0
>43
>

=== runaway recursion ends the line with an error, and the next line works
args: /Q
stdin:
DEFINE R(X) = R(X) + 1
R(1)
1+1
DEFINE F(X) = F(F(X))
F(1)
2+2
DEFINE G(X, Y) = G(G(X, Y), G(Y, X))
G(1, 2)
SIN(R(1))
LET V = R(V)
V
3+3
stdout:
>Defined.
>Error: expression nested too deeply.
>2
>Defined.
>Error: expression nested too deeply.
>4
>Defined.
>Error: expression nested too deeply.
>Error: expression nested too deeply.
>Assigned.
>Error: expression nested too deeply.
>6
>

=== a chain of variables: each one takes two levels of the 2000, so about 1000 of them work
args: /Q
startup: fixtures/expr-chain.omx
stdin:
V999
V1000
V10
stdout:
>1000
>Error: expression nested too deeply.
>11
>

=== the trace of an expression with an unknown name
args: /Q
stdin:
TRACE ON
1 + X
stdout:
>Tracing is on.
>Parsing: '1 + X'
Number parsed: 1
Evaluating: (1 + X)
Evaluating: X
Evaluating variable 'X'.
Result: (1 + X)
(1 + X)
>

=== the trace of a user-function call, arguments numbered from 1
args: /Q
stdin:
DEFINE F(X) = X * Y
TRACE ON
F(2, 1+1)
stdout:
>Defined.
>Tracing is on.
>Parsing: 'F(2, 1+1)'
Parsing function: 'F'
Parsing: '2, 1+1)'
Number parsed: 2
Parameter parsed: 2
Parsing: ' 1+1)'
Number parsed: 1
Number parsed: 1
Evaluating: (1 + 1)
Result: 2
Parameter parsed: 2
Evaluating: F(2,2)
Evaluating function 'F'.
Parameter 1 evaluated to: 2
Parameter 2 evaluated to: 2
Evaluating: (2 * Y)
Evaluating: Y
Evaluating variable 'Y'.
Result: (2 * Y)
(2 * Y)
>

=== the trace shows a fraction result before it is reduced
args: /Q
stdin:
TRACE ON
1\2 + 3\2
LET H := 1\2
H * 2
stdout:
>Tracing is on.
>Parsing: '1\2 + 3\2'
Number parsed: 1\2
Number parsed: 3\2
Evaluating: (1\2 + 3\2)
Result: 8\4
2
>Parsing: '1\2'
Number parsed: 1\2
Assigned.
>Parsing: 'H * 2'
Number parsed: 2
Evaluating: (H * 2)
Evaluating: H
Evaluating variable 'H'.
Result: 2\2
1
>

=== the trace of a failing operator shows no result
args: /Q
stdin:
LET Z := 0
TRACE ON
X + 1/Z
stdout:
>Assigned.
>Tracing is on.
>Parsing: 'X + 1/Z'
Number parsed: 1
Evaluating: (X + (1 / Z))
Evaluating: X
Evaluating variable 'X'.
Evaluating: (1 / Z)
Evaluating: Z
Evaluating variable 'Z'.
Result: <NULL>\s
Result: <NULL>\s
Computational error.
>

=== a function whose argument grows with each call stops at the depth limit
args: /Q
stdin:
DEFINE F(X) = F(Q+X)
F(1)
stdout:
>Defined.
>Error: expression nested too deeply.
>

=== traced, it stops there too: the trace stops after 10000 lines
args: /Q
stdin:
SYSTEM printf 'TRACE ON\nDEFINE F(X) = F(Q+X)\nF(1)\n' | ./ombrelix /Q > t; wc -l < t; tail -n 3 t
stdout:
>10009
(The trace of this line stops here.)
Error: expression nested too deeply.
>
>

=== an argument wrapped in one more built-in call at each call stops at the depth limit as fast
args: /Q
stdin:
DEFINE F(X) = F(SIN(X))
F(Z)
DEFINE H(A, B) = SIN(COS(A + 1 + B))
H(2, Q)
DEFINE L(A) = LOG(LOG(Z, A + 1), A * 2)
L(1)
DEFINE M(A) = LOG(LOG(Z, 1/A), 2)
M(0)
LET Y := 2
SIN(LOG(X * Y) + COS(Y))
stdout:
>Defined.
>Error: expression nested too deeply.
>Defined.
>SIN(COS((3 + Q)))
>Defined.
>LOG(LOG(Z,2),2)
>Defined.
>Computational error.
>Assigned.
>SIN((LOG((X * Y)) + COS(Y)))
>

=== a range report inside a call that stays symbolic is told once
args: /Q
stdin:
DEFINE E(A, B) = SIN(LOG(A ^ 999 + B))
E(10, Q)
stdout:
>Defined.
>SIN(LOG((1.79769e+308 + Q)))
>
stderr:
pow: OVERFLOW error

=== a trace line shows at most 1000 characters of a node, then three dots
args: /Q
stdin:
SYSTEM awk 'BEGIN { printf "LET X = Y"; for (i = 0; i < 400; i++) printf "+Y"; print "" }' > long.omx
SYSTEM printf 'LOAD long.omx\nTRACE ON\nX\n' | ./ombrelix /Q | grep '^Evaluating: (' | awk '{ if (length($0) > n) n = length($0) } /\.\.\.$/ { cut++ } END { print NR, cut, n }'
stdout:
>>400 234 1015
>
