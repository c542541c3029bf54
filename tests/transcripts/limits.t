# The evaluator's limits and the number boundaries, each at the limit and one
# past it.

=== integers, fractions and reals at the edges of their ranges
args: /Q
stdin:
2147483646+1
2147483647+1
-2147483647-1
-2147483647-2
46340*46340
46341*46341
32767*1\\2
32768*1\\2
1\\32767
1\\32768
2^-1022
2^-1023
2^-1070
EXP(-708)
EXP(-710)
SIN(2^53 - 2)
SIN(2^53)
COS(-(2^53))
stdout:
>2147483647
>2.14748e+09
>-2147483648
>-2.14748e+09
>2147395600
>2.14749e+09
>32767\\2
>16384
>1\\32767
>3.05176e-05
>2.22507e-308
>0
>0
>3.30755e-308
>0
>0.833852
>nan
>nan
>

=== a chain of variables: 1999 levels evaluate, 2000 are too deep
args: -s
stdin:
SYSTEM seq 1 1999 | awk '{print "LET A" $1 " = A" $1+1}' > chain.omx; echo 'LET A2000 = 7' >> chain.omx
LOAD chain.omx
A2
A1
stdout:
Done.
7
stderr:
Error: expression nested too deeply.
status: 1

=== a formula of height 2000 is kept, 2001 is refused, also as the argument of a call
args: -s
stdin:
SYSTEM for n in 1999 2000; do awk -v n=$n 'BEGIN { s = "LET Z := X"; for (i = 0; i < n; i++) s = s "+1"; print s }' > h$n.omx; awk -v n=$((n - 1)) 'BEGIN { s = "LET Z = SIN(X"; for (i = 0; i < n; i++) s = s "+1"; print s ")" }' > s$n.omx; done
LOAD h1999.omx
DELETE Z
LOAD h2000.omx
DELETE Z
LOAD s1999.omx
DELETE Z
LOAD s2000.omx
DELETE Z
stdout:
Done.
Variable Deleted.
Done.
Done.
Variable Deleted.
Done.
stderr:
h2000.omx:1: Error: expression nested too deeply.
No user-defined variable 'Z'.
s2000.omx:1: Error: expression nested too deeply.
No user-defined variable 'Z'.
status: 1

=== an argument that fails ends the call before the next argument
args: /Q
stdin:
DEFINE F(A,B)=A+B
LET Y=0
TRACE ON
F(1/Y,2)
stdout:
>Defined.
>Assigned.
>Tracing is on.
>Parsing: 'F(1/Y,2)'
Parsing function: 'F'
Parsing: '1/Y,2)'
Number parsed: 1
Parameter parsed: (1 / Y)
Parsing: '2)'
Number parsed: 2
Parameter parsed: 2
Evaluating: F((1 / Y),2)
Evaluating function 'F'.
Evaluating: (1 / Y)
Evaluating: Y
Evaluating variable 'Y'.
Result: <NULL>\s
Parameter 1 evaluated to: <NULL>\s
Computational error.
>

=== a record that fails gives way to the older one, with its error cleared; one nested too deeply does not
args: /Q
stdin:
LET Y=0
LET X=1/Y
LET X=5
N
X
DEFINE F(N)=F(N+1)
LET W=F(1)
LET W=5
N
W
stdout:
>Assigned.
>Assigned.
>Replace X = (1 / Y) ?
Assigned.
>5
>Defined.
>Assigned.
>Replace W = F(1) ?
Assigned.
>Error: expression nested too deeply.
>

=== a built-in call of a symbolic argument keeps the calls inside it as written
args: /Q
stdin:
SIN(Q + COS(0))
SIN(SQRT(Q) + COS(0))
stdout:
>SIN((Q + COS(0)))
>SIN((SQRT(Q) + COS(0)))
>

=== the first error of a line is the one reported
args: /Q
stdin:
LET Y=0
DERIVATIVE(1/Y + Q)
stdout:
>Assigned.
>Computational error.
>

