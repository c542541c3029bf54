# The numeric tower and the operators: types of results, fractions exact and
# in lowest terms, the overflow rules, division and type errors, the logical
# and bitwise operators, powers, and dimensioned arithmetic.
# "MOD 2" on a result shows whether it is an integer: other types mismatch.

=== lifting to the higher type of two operands
args: /Q
stdin:
2 + 1\2
1\2 + 0.25
1\2 + 1\2
(1\2 + 1\2) MOD 2
7/2
6/3
(6/3) MOD 2
7\2
stdout:
>5\2
>0.75
>1
>1
>3.5
>2
>Type mismatch.
>7\2
>

=== fraction arithmetic stays exact and reduced, with the sign in the numerator
args: /Q
stdin:
1\2 + 1\3
1\2 - 1\3
1\3 - 1\2
1\2 * 2
1\2 / 1\4
1\2 / -1\3
-1\2 / -1\3
-(1\2)
-6\4
stdout:
>5\6
>1\6
>-1\6
>1
>2
>-3\2
>3\2
>-1\2
>-3\2
>

=== integer results beyond 32 bits become reals of the exact value
args: /Q
stdin:
2147483647 + 1
(2147483647 + 1) MOD 2
-2147483647 - 1
(-2147483647 - 1) MOD 2
-(-2147483647 - 1)
65536 * 65536
2147483647 + 2147483647 - 4294967293
(46340 * 46341) MOD 7
stdout:
>2.14748e+09
>Type mismatch.
>-2147483648
>0
>2.14748e+09
>4.29497e+09
>1
>0
>

=== fraction results too large for 16 bits reduce in wider integers, else become reals
args: /Q
stdin:
200\201 * 201\200
(200\201 * 201\200) MOD 2
181\2 * 181\3
200\3 * 200\3
1\30000 + 1\30001
1\2 + 1\32767 * 1\2
40000 + 1\2
(40000 * 1\2) MOD 2
stdout:
>1
>1
>32761\6
>4444.44
>6.66656e-05
>0.500015
>40000.5
>Type mismatch.
>

=== the trace shows fraction results unreduced while they fit
args: /Q
stdin:
TRACE ON
1\2 * 2
stdout:
>Tracing is on.
>Parsing: '1\2 * 2'
Number parsed: 1\2
Number parsed: 2
Evaluating: (1\2 * 2)
Result: 2\2
1
>

=== division by zero of every type
args: /Q
stdin:
1/0
1\2 / 0
1.5 / 0.0
1\2 / (1\2 - 1\2)
stdout:
>Computational error.
>Computational error.
>Computational error.
>Computational error.
>

=== MOD, logical and bitwise operators take integers only
args: /Q
stdin:
7 MOD 2
-7 MOD 2
7 MOD -2
7 MOD 0
7.5 MOD 2
(-2147483647 - 1) MOD -1
5 AND 0
5 && 3
5 OR 0
0 || 0
NOT 5
NOT 0
6 & 3
6 | 3
~0
~-1
1.0 AND 1
NOT 1\2
~0.5
1\2 | 1
stdout:
>1
>-1
>1
>Computational error.
>Type mismatch.
>0
>0
>1
>1
>0
>0
>1
>2
>7
>-1
>0
>Type mismatch.
>Type mismatch.
>Type mismatch.
>Type mismatch.
>

=== the power is always a real, with its range reports under "pow"
args: /Q
stdin:
2 ^ 3
(2 ^ 10) MOD 2
2 ^ 0.5
2 ^ -1
(-2) ^ 3
(-2) ^ 2
4 ^ 1\2
0 ^ 2
5 ^ 0
0 ^ 0
0 ^ -1
(-8) ^ (1\3)
10 ^ 400
10 ^ -400
stdout:
>8
>Type mismatch.
>1.41421
>0.5
>-8
>4
>2
>0
>1
>1
>1.79769e+308
>nan
>1.79769e+308
>0
>
stderr:
pow: DOMAIN error
pow: DOMAIN error
pow: DOMAIN error
pow: OVERFLOW error

=== factorial through the postfix operator
args: /Q
stdin:
5!
0!
12!
13!
2.5!
LET N = 5
N!
(1\2)!
stdout:
>120
>1
>479001600
>Computational error.
>Type mismatch.
>Assigned.
>120
>Type mismatch.
>

=== dimensioned arithmetic: like and unlike dimensions, products and powers
args: /Q
startup: fixtures/expr-units.omx
stdin:
3 METER * 2 =
1\2 * 3 METER =
2 FOOT + 1 METER =
3 METER + 2
3 METER + 2 SECOND
3 METER - 2 SECOND
3 METER / 1 METER
(2 METER) ^ 2 =
(4 METER^2) ^ 0.5 =
(2 METER) ^ 0.5
2 ^ (3 METER)
- (3 METER) =
1 METER / (0 SECOND)
(3 METER) MOD 2
stdout:
>6 METER
>1.5 METER
>1.6096 METER
>Adding unlike dimensions!
5\s
>Adding unlike dimensions!
5\s
>Subtracting unlike dimensions!
1\s
>3\s
>4 METER^2\s
>2 METER
>1.41421\s
>Type mismatch.
>-3 METER
>Computational error.
>Type mismatch.
>
