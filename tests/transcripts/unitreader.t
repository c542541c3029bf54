# The unit-expression reader: prefixes in table order, plural endings,
# exponents, PER, the rules on mixing dimension names with units, and where
# the reader stops inside a number literal.

=== every prefix in table order; spelled-out forms are tried before one letter
args: /Q
startup: fixtures/units-reader.omx
stdin:
1 EXAM = M
1 PETAM = M
1 TERAM = M
1 GIGAM = M
1 MEGAM = M
1 MYRIAM = M
1 KILOM = M
1 HECTOM = M
1 DECAM = M
1 DECIM = M
1 CENTIM = M
1 MILLIM = M
1 MICROM = M
1 NANOM = M
1 PICOM = M
1 FEMTOM = M
1 ATTOM = M
1 EM = M
1 TM = M
1 GM = M
1 KM = M
1 CM = M
1 NM = M
1 FM = M
1 AM = M
stdout:
>1e+18  M
>1e+15  M
>1e+12  M
>1e+09  M
>1e+06  M
>10000  M
>1000  M
>100  M
>10  M
>0.1  M
>0.01  M
>0.001  M
>1e-06  M
>1e-09  M
>1e-12  M
>1e-15  M
>1e-18  M
>1e+18  M
>1e+12  M
>1e+09  M
>1000  M
>0.01  M
>1e-09  M
>1e-15  M
>1e-18  M
>

=== M, P, H, D and U are no prefixes; a prefix with an unknown rest is not used
args: /Q
startup: fixtures/units-reader.omx
stdin:
1 MM
1 PM
1 HM
1 DM
1 UM
1 KXYZ
1 K
1 M = KXYZ

stdout:
>Syntax error.
--> MM
>Syntax error.
--> PM
>Syntax error.
--> HM
>Syntax error.
--> DM
>Syntax error.
--> UM
>Syntax error.
--> KXYZ
>Syntax error.
--> K
>Invalid unit specifier.
 LENGTH
Convert to: 1 METER
>

=== prefixes combine with plurals, with each other and with exponents
args: /Q
startup: fixtures/units-reader.omx
stdin:
1 KILOMETERS = METER
1 CENTIMETER = M
1 CM = M
1 DECAMETERS = M
1 DECIMETERS = M
1 KILOKILOMETER = M
1 KKM = M
1 KILOHENRIES = M
5 KM^2 = M^2
5 KM^ 2 = M^2
1 KNOTS = M
1 KNOT = M
1 KNOTS PER KM = M PER M
stdout:
>1000  METER
>0.01  M
>0.01  M
>10  M
>0.1  M
>1e+06  M
>1e+06  M
>3000  M
>5e+06  M^2
>5e+06  M^2
>7  M
>7  M
>0.007\s
>

=== plural endings: IES, INCHES, CALORIES, double S, and the word tried as it stands
args: /Q
startup: fixtures/units-reader.omx
stdin:
1 INCHES = M
1 INCH = M
1 HENRIES = M
1 CALORIES = M
1 CALORYS = M
1 GAUSS = M
1 S = SECOND
1 SECONDS = S
2 MS =
1 METERSS
1 METERS = M
stdout:
>2  M
>2  M
>3  M
>5  M
>4  M
>6  M
>1  SECOND
>1  S
>2 METER
>Syntax error.
--> METERSS
>1  M
>

=== exponents: after ^ with or without a blank, cut at a point, missing, negative, zero
args: /Q
startup: fixtures/units-reader.omx
stdin:
2 M^2 =
2 M^ 3 =
2 M^2.5 =
2 M^X =
2 M^-2
2 M = M^-2

2 M^0
2 M = M^0

? LENGTH^0
? LENGTH^2 PER TIME^3
stdout:
>2 METER^2\s
>2 METER^3\s
>2 METER^2\s
>2 METER
>Syntax error.
--> 2
>Invalid unit specifier.
 LENGTH
Convert to: 2 METER
>Err: Zero exponent.
Syntax error.
--> M^0
>Err: Zero exponent.
Invalid unit specifier.
 LENGTH
Convert to: 2 METER
>Err: Zero exponent.
No dimension.

> LENGTH^2 PER TIME^3

>

=== PER flips the side each time; any word beginning with PER counts
args: /Q
startup: fixtures/units-reader.omx
stdin:
1 METERS PER SECOND PER SECOND = M
1 M PER S^2 =
1 PERCH M =
1 PER
? PER
? PER PER M
? per second
stdout:
>1  M
>1 METER PER SECOND^2\s
>1 PER METER\s
>1\s
>No dimension.

> LENGTH
METER               M                   INCH                HENRY               CALORY              CALORIE             GAUSS               KNOT                NOTS               \s
> PER TIME

>

=== dimension names and units do not mix: every message of the reader
args: /Q
startup: fixtures/units-reader.omx
stdin:
? LENGTH PER TIME
? LENGTH METER
? LENGTH KILOMETER
? LENGTH ABC
? METER LENGTH
? KILOLENGTH
? KM M^0
? LENGTH XYZ
? XYZ
stdout:
> LENGTH PER TIME

>Err: Dimension expected. [u]
 LENGTH
METER               M                   INCH                HENRY               CALORY              CALORIE             GAUSS               KNOT                NOTS               \s
>Err: Dimension expected. [p]
 LENGTH
METER               M                   INCH                HENRY               CALORY              CALORIE             GAUSS               KNOT                NOTS               \s
>Err: Dimension expected. [p]
 LENGTH
METER               M                   INCH                HENRY               CALORY              CALORIE             GAUSS               KNOT                NOTS               \s
>Err: Unit expected. [d]
 LENGTH
METER               M                   INCH                HENRY               CALORY              CALORIE             GAUSS               KNOT                NOTS               \s
>Err: Unit expected. [d]
No dimension.

>Err: Zero exponent.
 LENGTH
METER               M                   INCH                HENRY               CALORY              CALORIE             GAUSS               KNOT                NOTS               \s
> LENGTH
METER               M                   INCH                HENRY               CALORY              CALORIE             GAUSS               KNOT                NOTS               \s
>No dimension.

>

=== in a literal the reader stops at the faulty word and keeps what it read
args: /Q
startup: fixtures/units-reader.omx
stdin:
2 METER LENGTH + 1
2 LENGTH METER
2 LENGTH =
2 M + 3 M =
2 m*3 =
stdout:
>Err: Unit expected. [d]
Syntax error.
--> LENGTH + 1
>Err: Dimension expected. [u]
Syntax error.
--> METER
>2 METER
>5 METER
>6 METER
>

=== once a unit D exists, AND after a number reads as the prefixes A and N
args: /Q
startup: fixtures/units-reader.omx
stdin:
2 AND 3
UNIT D 1 METER
2 AND 3
2 AND = M
3 D =
stdout:
>1
>Unit defined.
>Syntax error.
--> 3
>2e-27  M
>3 METER
>

=== exponents far beyond 16 bits wrap in the slot instead of overflowing on the way
args: /Q
startup: fixtures/units-reader.omx
stdin:
UNIT SQM 1 METER^2
? PER LENGTH^2147483648
? PER M^2147483648
? SQM^2147483647
? PER SQM^32768
2 M^65537 =
stdout:
>Unit defined.
>No dimension.

>No dimension.

> PER LENGTH^2

>No dimension.

>2 METER
>

=== the power of a name of 59 characters is not cut away with the name's end
args: /Q
stdin:
DIMENSION AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAZZZ
? AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA^2
? AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAZZZ^3
stdout:
>Dimension defined.
> AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA^2

> AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA^3

>
