# The registries: DIMENSION and UNIT with every message, fundamental slots and
# derived dimensions in list order, the meaning of a unit's factor, and the
# refusals, shown at the prompt and silenced while a file is read.

=== DIMENSION: fundamental and derived, duplicates in any case, no name
args: /Q
stdin:
dimension length
DIMENSION LENGTH
Dimension Length PER LENGTH
DIMENSION AREA
DIMENSION AREA LENGTH^2
DIMENSION
DIMENSION FOO LENGTH METER
UNIT METER 1 LENGTH
DIMENSION BAR METER LENGTH
DIMENSION BAZ XYZ
DIMENSION QUX LENGTH^2 ABC
?
? METER
? BAZ
stdout:
>Dimension defined.
>Duplicate dimension name.
>Duplicate dimension name.
>Dimension defined.
>Duplicate dimension name.
>Missing dimension name.
>Dimension defined.
>Unit defined.
>Err: Unit expected. [d]
Dimension defined.
>Dimension defined.
>Err: Dimension expected. [p]
Dimension defined.
>Dimensions:
LENGTH              AREA                FOO                 BAR                 BAZ                 QUX                \s
Units:
METER              \s
> LENGTH  (FOO)
METER              \s
>  (BAZ)No dimension.

>

=== UNIT: every message, and what a faulty expression still declares
args: /Q
startup: fixtures/units-basic.omx
stdin:
UNIT
UNIT FOO
UNIT FOO 5
UNIT FOO 5METER
unit inch 1 meter
UNIT FOO 0 METER
UNIT FOO 0.0 METER
UNIT FOO -0 METER
UNIT FOO 1E-400 METER
UNIT FOO 1E400 METER
UNIT FOO 2 METER TIME
1 FOO =
UNIT BAR X METER
1 BAR =
UNIT NEG -2 METER
3 NEG =
UNIT QUX 2 XYZ
1 QUX
UNIT FOO 3 METER
1 FOO =
stdout:
>Missing conversion factor.
>Missing conversion factor.
>Missing dimension specifier.
>Missing dimension specifier.
>Duplicate unit.
>Invalid conversion factor.  Unit not defined.
>Invalid conversion factor.  Unit not defined.
>Invalid conversion factor.  Unit not defined.
>Invalid conversion factor.  Unit not defined.
>Invalid conversion factor.  Unit not defined.
>Err: Unit expected. [d]
Unit defined.
>2 METER
>Unit defined.
>1 METER
>Unit defined.
>-6 METER
>Unit defined.
>2\s
>Duplicate unit.
>2 METER
>

=== the factor counts units in one base unit, through chains of units
args: /Q
stdin:
DIMENSION LENGTH
DIMENSION TIME
UNIT METER 1 LENGTH
UNIT SECOND 1 TIME
UNIT INCH 0.0254 METER
UNIT FOOT 12 INCHES
UNIT YARD 3 FOOT
UNIT YARD 3 FEET
UNIT HOUR 3600 SECOND
UNIT KNOT 1852 METER PER HOUR
UNIT NM 1E-9 METER
1 METER = INCHES
1 FOOT = METER
1 METER = FOOT
2 YARDS = INCHES
10 KNOTS =
1 NM =
stdout:
>Dimension defined.
>Dimension defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Duplicate unit.
>Unit defined.
>Unit defined.
>Unit defined.
>39.3701  INCHES
>0.3048  METER
>3.28084  FOOT
>72  INCHES
>5.14444 METER PER SECOND\s
>1e-09 METER
>

=== a derived dimension declared first keeps its place after the fundamental ones
args: /Q
stdin:
DIMENSION RATIO LENGTH PER LENGTH
DIMENSION LENGTH
DIMENSION TIME
DIMENSION VELOCITY LENGTH PER TIME
DIMENSION MASS
UNIT KG 1 MASS
UNIT METER 1 LENGTH
UNIT SECOND 1 TIME
?
? KG
? METER PER SECOND
1 KG METER PER SECOND =
3 KG = SECOND
\s
stdout:
>Dimension defined.
>Dimension defined.
>Dimension defined.
>Dimension defined.
>Dimension defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Dimensions:
LENGTH              TIME                MASS                RATIO               VELOCITY           \s
Units:
KG                  METER               SECOND             \s
> MASS
KG                 \s
> LENGTH PER TIME  (VELOCITY)

>1 METER KG PER SECOND\s
>TIME DIMENSION INCOMPATIBILITY.
MASS DIMENSION INCOMPATIBILITY.
 MASS
Convert to: 3 KG
>

=== fifteen fundamental dimensions at most; file messages are silent except the refusals shown always
args: /Q
startup: fixtures/units-quiet.omx
stdin:
DIMENSION D17
DIMENSION MORE D3 D4
?
? MIXED
? D15
? SPEED
stdout:
There are too many fundamental dimensions. Dimension not defined.
Err: Unit expected. [d]
>There are too many fundamental dimensions. Dimension not defined.
>Dimension defined.
>Dimensions:
D1                  D2                  D3                  D4                  D5                  D6                  D7                  D8                  D9                  D10                 D11                 D12                 D13                 D14                 D15                 SPEED               MORE               \s
Units:
U1                  MIXED              \s
> D1
U1                  MIXED              \s
> D15

> D1 PER D2  (SPEED)

>

=== a unit may take a dimension's name, but unit expressions reach the dimension
args: /Q
startup: fixtures/units-basic.omx
stdin:
UNIT LENGTH 2 METER
UNIT LENGTH 3 METER
? LENGTH
1 LENGTH =
1 METER = LENGTH

stdout:
>Unit defined.
>Duplicate unit.
> LENGTH
METER               INCH                FOOT                FEET                MILE                M                   LENGTH             \s
>1 METER
>Invalid unit specifier.
 LENGTH
Convert to: 1 METER
>

=== names longer than 59 characters are cut, so they meet as duplicates
args: /Q
stdin:
DIMENSION AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABBB
DIMENSION AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAACCC
UNIT AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAXX 1 AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA
UNIT AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAYY 1 AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA
?
stdout:
>Dimension defined.
>Duplicate dimension name.
>Unit defined.
>Duplicate unit.
>Dimensions:
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA
Units:
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA
>

=== the factor is a plain decimal real; any other factor word counts as 1
args: /Q
startup: fixtures/units-basic.omx
stdin:
UNIT A +.5E1 METER
UNIT B -3. METER
UNIT C 1.5E-1X METER
UNIT D 2E+ METER
UNIT E . METER
UNIT F NANO METER
UNIT G INFO METER
UNIT H nan METER
UNIT I 0X10 METER
UNIT J 1\2 METER
1 A =
1 B =
1 C =
1 D =
1 E =
1 F =
1 G =
1 H =
1 J =
stdout:
>Unit defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Invalid conversion factor.  Unit not defined.
>Unit defined.
>5 METER
>-3 METER
>0.15 METER
>2 METER
>1 METER
>1 METER
>1 METER
>1 METER
>1 METER
>

=== a dimension that finds no memory is refused, and the run goes on
limit: 7
args: /Q
stdin:
SYSTEM awk 'BEGIN { for (i = 0; i < 40000; i++) print "DIMENSION D" i " LENGTH" }' > big.omx
SYSTEM printf 'DIMENSION LENGTH\nLOAD big.omx\n? D0\n' | ./ombrelix /Q | uniq
stdout:
>>>Dimension defined.
>Out of memory.  Dimension not defined.
Out of memory.  Dimension not defined.
Done.
> LENGTH  (D0)

>
>

=== a unit that finds no memory is refused, and the run goes on
limit: 7
args: /Q
stdin:
SYSTEM awk 'BEGIN { print "DIMENSION LENGTH"; for (i = 0; i < 40000; i++) print "UNIT U" i "Q 2 LENGTH" }' > big.omx
SYSTEM printf 'LOAD big.omx\n2+2\n' | ./ombrelix /Q | uniq
stdout:
>>>Out of memory.  Unit not defined.
Out of memory.  Unit not defined.
Done.
>4
>
>

=== unit and scale factors with a sign, a bare point, an exponent, too many digits or out of range
args: /Q
stdin:
DIMENSION LENGTH
DIMENSION TEMP
UNIT METER 1 LENGTH
UNIT KELVIN 1 TEMP
UNIT QA +2.5 METER
UNIT QB .5 METER
UNIT QC 5. METER
UNIT QD 1E400 METER
UNIT QE 1e-400 METER
UNIT QF -3 METER
UNIT QG 0.1e+2 METER
UNIT QH 123456789012345678901234567890 METER
1 QA = METER
1 QB = METER
1 QC = METER
1 QD = METER
1 QE = METER
1 QF = METER
1 QG = METER
1 QH = METER
SCALE QS +1.5 KELVIN 10
0 QS = KELVIN
stdout:
>Dimension defined.
>Dimension defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Invalid conversion factor.  Unit not defined.
>Invalid conversion factor.  Unit not defined.
>Unit defined.
>Unit defined.
>Unit defined.
>2.5  METER
>0.5  METER
>5  METER
>Syntax error.
--> QD = METER
>Syntax error.
--> QE = METER
>-3  METER
>10  METER
>1.23457e+29  METER
>Scale defined.
>15  KELVIN
>
