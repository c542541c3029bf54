# Answers the way people ask: numbers in targets, reciprocal conversions, angles in radians,
# quantities of several units in, and targets split over several units.

=== numbers, reciprocals and angles in targets, each conversion of another vector with a note
args: --script
startup: ../../data/ombrelix.omx
stdin:
35 MPG = L PER 100 KM
35 mpg = L/100km
5 KM = 100 M
8 MINUTES PER MILE = KM PER HOUR
400 N M * 5000 RPM = KW
1 RPM = HZ
2 M = M^-2
stdout:
6.72042  L PER 100 KM
6.72042  L/100km
50  100 M
12.0701  KM PER HOUR
209.44  KW
0.10472  HZ
stderr:
Note: reciprocal conversion
Note: reciprocal conversion
Note: reciprocal conversion
Note: angle taken in radians
Note: angle taken in radians
Invalid unit specifier.
status: 1

=== a target that is neither the value's vector, its inverse, nor apart by ANGLE alone is refused; a scale takes no factor
args: --script
startup: ../../data/ombrelix.omx
stdin:
5 M = SECOND
1 GALLON = L/100km
20 CELSIUS = 2 FAHRENHEIT
stdout:
stderr:
LENGTH DIMENSION INCOMPATIBILITY.
TIME DIMENSION INCOMPATIBILITY.
LENGTH DIMENSION INCOMPATIBILITY.
Err: FAHRENHEIT is an absolute scale; for a difference use DEGF.
status: 1

=== the answer to Convert to may hold a number, a reciprocal or several units
args: /Q
startup: ../../data/ombrelix.omx
stdin:
35 MPG
L/100km
1 RPM
HZ
180 CM
FT; IN
stdout:
> PER LENGTH^2
Convert to: 6.72042 L/100km
> ANGLE PER TIME  (ANGULARVELOCITY)
Convert to: 0.10472 HZ
> LENGTH
Convert to: 5 FT 10.8661 IN
>

=== a quantity right after one of the same dimension adds to it; another dimension is left over
args: --script
startup: ../../data/ombrelix.omx
stdin:
5 FT 10 IN = CM
5 ft 10 in = cm
1 HR 30 MIN =
-5 FT 10 IN = IN
LET H := 1 h 15 min 30 s
H = min
5 FT 10 S
6.5 L PER 100 KM
20 CELSIUS 5 KELVIN
stdout:
177.8  CM
177.8  cm
5400 SECOND
-70  IN
Assigned.
75.5  min
stderr:
Syntax error.
--> 10 S
Syntax error.
--> 100 KM
Syntax error.
--> 5 KELVIN
status: 1

=== a target of units joined by ; splits the value, biggest first, the last part carrying the rest
args: --script
startup: ../../data/ombrelix.omx
stdin:
180 CM = FT; IN
180 CM = IN; FT
-180 CM = FT; IN
3725 S = HR; MIN; S
71.9999999 IN = FT; IN
3 FEET = FT; IN
1 YARD = FT; IN
DIGITS 3
180 CM = FT; IN
1 MILE = KM; SECOND
1 MILE = KM; FOO
1 MILE = KM;
stdout:
5 FT 10.8661 IN
5 FT 10.8661 IN
-5 FT 10.8661 IN
1 HR 2 MIN 5 S
6 FT 0 IN
3 FT 0 IN
3 FT 0 IN
Significant digits are now 3.
5 FT 10.9 IN
stderr:
LENGTH DIMENSION INCOMPATIBILITY.
TIME DIMENSION INCOMPATIBILITY.
Invalid unit specifier.
Invalid unit specifier.
status: 1

=== what a split target shows reads back as the same value, to the digits shown
args: --script
startup: ../../data/ombrelix.omx
stdin:
180 CM = FT; IN
5 FT 10.8661 IN = CM
stdout:
5 FT 10.8661 IN
180  CM
