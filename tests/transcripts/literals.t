# Number literals: bases and prefixes, fractions, reals and exponents, the
# overflow rules, and the unit part of a literal.

=== base prefixes read whatever the default base
args: /Q
stdin:
0X1F
0x1f
0B101
0D12
012
0
00
0X
0B2
stdout:
>31
>31
>5
>12
>12
>0
>0
>0
>Syntax error.
--> 2
>

=== in base 16 letters are digits, E included, but the prefixes still win
args: /Q
stdin:
BASE 16
1F
1E2
0B1
0D12
0E5
10
1\10
0.8
FF
BASE 10
0E5
stdout:
>New default numeric base is 16.
>0x1F
>0x1E2
>0x1
>0xC
>0xE5
>0x10
>1\16
>0.5
>FF
>New default numeric base is 10.
>0
>

=== reals: point, exponent, signs and missing digits
args: /Q
stdin:
1.5E-3
1.5e+2
3.
.5
2E2
1E
1E+
1E10
0.00001
1E400
1E-400
stdout:
>0.0015
>150
>3
>0.5
>200
>1
>1
>1e+10
>1e-05
>inf
>0
>

=== the type a literal reads as shows through MOD, which takes integers only
args: /Q
stdin:
2E2 MOD 3
200 MOD 3
3. MOD 2
stdout:
>Type mismatch.
>2
>Type mismatch.
>

=== in base 2 both the digits and the power of an exponent are binary
args: /Q
stdin:
BASE 2
1.1
1E10
101
2
stdout:
>New default numeric base is 2.
>1.5
>4
>0b101
>Syntax error.
--> 2
>

=== fractions: plain, mixed, reduced, and ended at a point
args: /Q
stdin:
3\4
1\1\2
4\2
6\4
0\5
3\1
1\2.5
100\3\7
stdout:
>3\4
>3\2
>2
>3\2
>0
>3
>Syntax error.
--> .5
>703\7
>

=== a zero denominator fails and shows the literal from its start
args: /Q
stdin:
1\0
2+1\2\0
5
stdout:
>Computational error.
--> 1\0
>Computational error.
--> 1\2\0
>5
>

=== integers beyond 32 bits read as reals of their value
args: /Q
stdin:
2147483647
2147483647 MOD 2
2147483648
2147483648 MOD 2
4294967296 - 4294967295
99999999999999999999
0x7FFFFFFF
0x80000000
stdout:
>2147483647
>1
>2.14748e+09
>Type mismatch.
>1
>1e+20
>2147483647
>2.14748e+09
>

=== fraction literals read exactly, then become integers or reals when too large
args: /Q
stdin:
40000\2
40000\2 MOD 3
32768\3
32768\3 MOD 2
65536\2
1\65536
40000\1\2
100000\50000
30000\60000
stdout:
>20000
>2
>10922.7
>Type mismatch.
>32768
>1.52588e-05
>40000.5
>2
>1\2
>

=== a lone sign or stray character reads as the integer 0 where an operand is due
args: /Q
stdin:
*3
2+
+5
-+5
stdout:
>0
>2
>5
>-5
>

=== a unit word after a number makes a dimensioned number; other words are left over
args: /Q
startup: fixtures/expr-units.omx
stdin:
2 FOOT =
2FOOT =
1\2 METER =
1\0 METER
2 X
2EV
2E METER =
stdout:
>0.6096 METER
>0.6096 METER
>0.5 METER
>Computational error.
--> 1\0 METER
>Syntax error.
--> X
>Syntax error.
--> V
>2 METER
>

=== every literal prints its own trace line
args: /Q
stdin:
TRACE ON
1 + 0X10 + 1\2
stdout:
>Tracing is on.
>Parsing: '1 + 0X10 + 1\2'
Number parsed: 1
Number parsed: 16
Evaluating: (1 + 16)
Result: 17
Number parsed: 1\2
Evaluating: (17 + 1\2)
Result: 35\2
35\2
>

=== decimal literals read as the nearest real, the largest one included
args: /Q
stdin:
1.7976931348623157e308
0.1*3 - 0.3
0.3 - 0.1 - 0.2
stdout:
>1.79769e+308
>5.55112e-17
>-2.77556e-17
>
