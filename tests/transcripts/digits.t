# DIGITS: the significant digits of reals on the console, 1 to 17 (6 at start);
# integers, fractions and saved files are not touched by it.

=== DIGITS shows, sets and refuses as BASE does
args: /Q
stdin:
DIGITS
DIGITS =
DIGITS 12
DIGITS
DIGITS=3
DIGITS 1
DIGITS 17
DIGITS 0
DIGITS 18
DIGITS -6
DIGITS X
DIGITS 99999999999999999999
DIGITS
DIGITS +9
DIGITS 12X
digits 4
DIGITS
stdout:
>Significant digits are 6.
>Significant digits are 6.
>Significant digits are now 12.
>Significant digits are 12.
>Significant digits are now 3.
>Significant digits are now 1.
>Significant digits are now 17.
>Invalid digits.  Usage:  DIGITS ['='] <significant digits, 1 to 17>
>Invalid digits.  Usage:  DIGITS ['='] <significant digits, 1 to 17>
>Invalid digits.  Usage:  DIGITS ['='] <significant digits, 1 to 17>
>Invalid digits.  Usage:  DIGITS ['='] <significant digits, 1 to 17>
>Invalid digits.  Usage:  DIGITS ['='] <significant digits, 1 to 17>
>Significant digits are 17.
>Significant digits are now 9.
>Significant digits are now 12.
>Significant digits are now 4.
>Significant digits are 4.
>

=== DIGITS is a whole word: longer names stay expressions
args: /Q
stdin:
LET DIGITSX = 5
DIGITSX * 2
DIGITSUM(3)
DIGITS12
stdout:
>Assigned.
>10
>Unknown function.
>DIGITS12
>

=== reals at 1, 6, 12 and 17 digits; nan and the infinities stay as they are
args: /Q
stdin:
1/3
-2/3
2^0.5
1E-7
1.5E300
1E999
-1E999
1E999 - 1E999
DIGITS 1
1/3
-2/3
2^0.5
1E-7
1.5E300
1E999
-1E999
1E999 - 1E999
DIGITS 12
1/3
-2/3
2^0.5
1E-7
1.5E300
DIGITS 17
1/3
-2/3
2^0.5
1E-7
1.5E300
1E999
-1E999
1E999 - 1E999
DIGITS 6
1/3
-2/3
2^0.5
1E-7
1.5E300
stdout:
>0.333333
>-0.666667
>1.41421
>1e-07
>1.5e+300
>inf
>-inf
>nan
>Significant digits are now 1.
>0.3
>-0.7
>1
>1e-07
>2e+300
>inf
>-inf
>nan
>Significant digits are now 12.
>0.333333333333
>-0.666666666667
>1.41421356237
>1e-07
>1.5e+300
>Significant digits are now 17.
>0.33333333333333331
>-0.66666666666666663
>1.4142135623730951
>9.9999999999999995e-08
>1.5000000000000001e+300
>inf
>-inf
>nan
>Significant digits are now 6.
>0.333333
>-0.666667
>1.41421
>1e-07
>1.5e+300
>

=== a real holding an integer prints whole while the integer fits the digits
args: /Q
stdin:
2^30
DIGITS 12
2^30
-(2^30)
2^39
2^40
1E11
1E12
DIGITS 10
2^30
DIGITS 9
2^30
stdout:
>1.07374e+09
>Significant digits are now 12.
>1073741824
>-1073741824
>549755813888
>1.09951162778e+12
>100000000000
>1e+12
>Significant digits are now 10.
>1073741824
>Significant digits are now 9.
>1.07374182e+09
>

=== integers and fractions are no reals: DIGITS leaves them whole
args: /Q
stdin:
DIGITS 1
123456789
-2147483647
1\3
FRACTION MIXED
7\3
stdout:
>Significant digits are now 1.
>123456789
>-2147483647
>1\3
>Fractions will be displayed in mixed format.
>2\1\3
>

=== dimensioned results, a target and the Convert to dialogue follow DIGITS
args: /Q
startup: fixtures/units-basic.omx
stdin:
1 MILE =
1 M = INCH
DIGITS 12
1 MILE =
1 M = INCH
1 M / 3 SECOND
\s
1 M
?
INCH
stdout:
>1609.34 METER
>39.3701  INCH
>Significant digits are now 12.
>1609.344 METER
>39.3700787402  INCH
> LENGTH PER TIME  (VELOCITY)
Convert to: 0.333333333333 METER PER SECOND\s
> LENGTH
Convert to:  LENGTH
METER               INCH                FOOT                FEET                MILE                M                  \s
Default unit is METER
 LENGTH
Convert to: 39.3700787402 INCH
>

=== other bases: the count is decimal, reals stay decimal, integers keep their base
args: /Q
stdin:
BASE 16
DIGITS 12
DIGITS
0D2^0D30
1/3
0D255
BASE 2
DIGITS 3
1/11
101
stdout:
>New default numeric base is 16.
>Significant digits are now 12.
>Significant digits are 12.
>1073741824
>0.333333333333
>0xFF
>New default numeric base is 2.
>Significant digits are now 3.
>0.333
>0b101
>

=== LIST shows the console's digits, SAVE writes as without the setting
args: /Q
stdin:
DIGITS 3
LET X := 1/3
LET Y = X * 1.23456789
LIST
SAVE F
DIGITS 17
SAVE G
stdout:
>Significant digits are now 3.
>Assigned.
>Assigned.
>PREVIOUS = <NULL>\s
X = 0.333
Y = (X * 1.23)
>Saving 'F'...
Done.
>Significant digits are now 17.
>Saving 'G'...
Done.
>
after: F

LET X = 0.3333333333333333
LET Y = (X * 1.23456789)
after: G

LET X = 0.3333333333333333
LET Y = (X * 1.23456789)

=== a definitions file may set the digits; the message shows as BASE's does
args: /Q
file: D.OMX fixtures/digits-set.omx
stdin:
LOAD D.OMX
1/3
stdout:
>Significant digits are now 3.
Invalid digits.  Usage:  DIGITS ['='] <significant digits, 1 to 17>
Done.
>0.333
>

=== in script mode the refusal is a diagnostic, on standard error
args: --script
stdin:
DIGITS 18
DIGITS 3
1/3
stdout:
Significant digits are now 3.
0.333
stderr:
Invalid digits.  Usage:  DIGITS ['='] <significant digits, 1 to 17>
status: 1
