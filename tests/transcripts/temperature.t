# Absolute temperature scales: CELSIUS and FAHRENHEIT read and give temperatures with
# their offsets where they stand alone, are refused everywhere else, and are declared,
# saved and loaded with SCALE. DEGC and DEGF stay differences.

=== readings convert between the scales, the units KELVIN and RANKINE, and the default unit
args: /Q
startup: ../../data/ombrelix.omx
stdin:
100 CELSIUS = FAHRENHEIT
20 CELSIUS = KELVIN
300 KELVIN = CELSIUS
-40 FAHRENHEIT = CELSIUS
98.6 FAHRENHEIT =
32 FAHRENHEIT = CELSIUS
212 fahrenheit = celsius
37 CELSIUS = FAHRENHEIT
0 KELVIN = FAHRENHEIT
0 CELSIUS = RANKINE
491.67 RANKINE = FAHRENHEIT
300 K = CELSIUS
stdout:
>212  FAHRENHEIT
>293.15  KELVIN
>26.85  CELSIUS
>-40  CELSIUS
>310.15 KELVIN
>0  CELSIUS
>100  celsius
>98.6  FAHRENHEIT
>-459.67  FAHRENHEIT
>491.67  RANKINE
>32  FAHRENHEIT
>26.85  CELSIUS
>

=== at 17 digits the fixed points of the two scales come out exact
args: /Q
startup: ../../data/ombrelix.omx
stdin:
DIGITS 17
32 FAHRENHEIT = CELSIUS
212 FAHRENHEIT = CELSIUS
-40 FAHRENHEIT = CELSIUS
98.6 FAHRENHEIT = CELSIUS
100 CELSIUS = FAHRENHEIT
0 CELSIUS = FAHRENHEIT
-40 CELSIUS = FAHRENHEIT
20 CELSIUS =
stdout:
>Significant digits are now 17.
>0  CELSIUS
>100  CELSIUS
>-40  CELSIUS
>37  CELSIUS
>212  FAHRENHEIT
>32  FAHRENHEIT
>-40  FAHRENHEIT
>293.14999999999998 KELVIN
>

=== DEGC and DEGF stay differences; a reading is a point that differences move
args: /Q
startup: ../../data/ombrelix.omx
stdin:
100 DEGC = DEGF
10 DEGF = KELVIN
20 CELSIUS - 10 CELSIUS =
20 CELSIUS + 5 DEGC = CELSIUS
5 DEGC + 20 CELSIUS = CELSIUS
20 CELSIUS - 5 DEGC = CELSIUS
68 FAHRENHEIT - 20 CELSIUS = DEGF
20 CELSIUS + 1 KELVIN = KELVIN
LET ROOM := 20 CELSIUS
ROOM = FAHRENHEIT
ROOM = RANKINE
ROOM =
stdout:
>180  DEGF
>5.55556  KELVIN
>10 KELVIN
>25  CELSIUS
>25  CELSIUS
>15  CELSIUS
>0  DEGF
>294.15  KELVIN
>Assigned.
>68  FAHRENHEIT
>527.67  RANKINE
>293.15 KELVIN
>

=== a reading added to a reading, scaled, raised or shown in a difference unit is refused
args: /Q
startup: ../../data/ombrelix.omx
stdin:
(10 CELSIUS) + (5 CELSIUS) = CELSIUS
5 DEGC - 20 CELSIUS
2 * 10 CELSIUS = KELVIN
10 CELSIUS / 2
(10 CELSIUS) ^ 2
-(10 CELSIUS) = KELVIN
SQRT(10 CELSIUS)
100 CELSIUS = DEGF
100 CELSIUS = DEGC
100 CELSIUS = 10 DEGF
100 CELSIUS = KELVIN; DEGC
PREVIOUS
300 KELVIN = DEGC
20 CELSIUS = KELVIN; MILLIKELVIN
20 CELSIUS = PER KELVIN
stdout:
>Error: two temperature readings cannot be added. A reading minus a reading is a difference
(20 CELSIUS - 10 CELSIUS), and a reading plus a difference is a reading (20 CELSIUS + 5 DEGC).
--> = CELSIUS
>Error: a difference minus a temperature reading is no temperature; write the reading first
(20 CELSIUS - 5 DEGC).
>Error: a temperature reading cannot be multiplied, divided or raised (2 * 20 CELSIUS is no
temperature). Use a difference (20 DEGC) or a temperature in kelvin (293.15 KELVIN).
--> = KELVIN
>Error: a temperature reading cannot be multiplied, divided or raised (2 * 20 CELSIUS is no
temperature). Use a difference (20 DEGC) or a temperature in kelvin (293.15 KELVIN).
>Error: a temperature reading cannot be multiplied, divided or raised (2 * 20 CELSIUS is no
temperature). Use a difference (20 DEGC) or a temperature in kelvin (293.15 KELVIN).
>Error: a temperature reading cannot be multiplied, divided or raised (2 * 20 CELSIUS is no
temperature). Use a difference (20 DEGC) or a temperature in kelvin (293.15 KELVIN).
--> = KELVIN
>Error: a temperature reading cannot be multiplied, divided or raised (2 * 20 CELSIUS is no
temperature). Use a difference (20 DEGC) or a temperature in kelvin (293.15 KELVIN).
>Error: a temperature reading is shown in a scale (= FAHRENHEIT) or in kelvin;
DEGF is for a difference (20 CELSIUS - 10 CELSIUS = DEGF).
>Error: a temperature reading is shown in a scale (= CELSIUS) or in kelvin;
DEGC is for a difference (20 CELSIUS - 10 CELSIUS = DEGC).
>Error: a temperature reading is shown in a scale (= FAHRENHEIT) or in kelvin;
DEGF is for a difference (20 CELSIUS - 10 CELSIUS = DEGF).
>Error: a temperature reading is shown in a scale (= CELSIUS) or in kelvin;
DEGC is for a difference (20 CELSIUS - 10 CELSIUS = DEGC).
><NULL>\s
>300  DEGC
>293 KELVIN 150 MILLIKELVIN
>TEMPERATURE DIMENSION INCOMPATIBILITY.
 TEMPERATURE
Convert to: 293.15 KELVIN
>

=== a reading stays one through LET, PREVIOUS, function arguments and the everyday functions
args: /Q
startup: ../../data/ombrelix.omx
stdin:
LET T = 20 CELSIUS
LET U := T
DEFINE WARMER(X) = X + 5 DEGC
WARMER(U) = CELSIUS
PREVIOUS + 1 DEGC = CELSIUS
PREVIOUS + PREVIOUS
WARMER(U) - U = DEGC
ROUND(20.4 CELSIUS) - T = KELVIN
MAX(T, 30 CELSIUS) + 1 DEGC = CELSIUS
MIN(T, 10 DEGC)
(5 DEGC 20 CELSIUS) - T = DEGC
ABS(T) * 2
stdout:
>Assigned.
>Assigned.
>Defined.
>25  CELSIUS
>26  CELSIUS
>Error: two temperature readings cannot be added. A reading minus a reading is a difference
(20 CELSIUS - 10 CELSIUS), and a reading plus a difference is a reading (20 CELSIUS + 5 DEGC).
>5  DEGC
>0.85  KELVIN
>31  CELSIUS
>Error: a temperature reading compares only with readings (20 CELSIUS, not 20 DEGC).
>5  DEGC
>Error: a temperature reading cannot be multiplied, divided or raised (2 * 20 CELSIUS is no
temperature). Use a difference (20 DEGC) or a temperature in kelvin (293.15 KELVIN).
>

=== a minus sign right before a reading is its own; negating anything else is in kelvin
args: /Q
startup: ../../data/ombrelix.omx
stdin:
-40 FAHRENHEIT = CELSIUS
- 40 FAHRENHEIT = CELSIUS
-10 CELSIUS + 2 DEGC = KELVIN
-10 DEGC =
-2^2
-5 METER =
LET T = -5 CELSIUS
T = CELSIUS
T
\s
stdout:
>-40  CELSIUS
>-40  CELSIUS
>265.15  KELVIN
>-10 KELVIN
>4
>-5 METER
>Assigned.
>-5  CELSIUS
> TEMPERATURE
Convert to: 268.15 KELVIN
>

=== a scale with an exponent, a prefix, PER or another unit is refused with no result
args: /Q
startup: ../../data/ombrelix.omx
stdin:
100 CELSIUS^2
100 PER CELSIUS
100 CELSIUS METER
100 METER CELSIUS
100 CELSIUS PER SECOND
100 KILOCELSIUS
5 CFAHRENHEIT
100 CELSIUS CELSIUS
5 KELVIN =
100 KELVIN = CELSIUS^2
100 KELVIN = PER CELSIUS
100 KELVIN = CELSIUS SECOND
100 KELVIN = MILLICELSIUS
PREVIOUS =
? CELSIUS METER
stdout:
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
--> CELSIUS^2
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
--> CELSIUS
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
--> METER
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
--> CELSIUS
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
--> PER SECOND
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
--> KILOCELSIUS
>Err: FAHRENHEIT is an absolute scale; for a difference use DEGF.
--> CFAHRENHEIT
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
--> CELSIUS
>5 KELVIN
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
>5 KELVIN
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
>

=== a refused target is the line's error
args: /Q 100 KELVIN = CELSIUS^2
startup: ../../data/ombrelix.omx
stdout:
Err: CELSIUS is an absolute scale; for a difference use DEGC.
status: 1

=== the answer to Convert to may be a scale alone; a misused one ends the line
args: /Q
startup: ../../data/ombrelix.omx
stdin:
25 CELSIUS
FAHRENHEIT
25 CELSIUS
FAHRENHEIT^2
1+1
stdout:
> TEMPERATURE
Convert to: 77 FAHRENHEIT
> TEMPERATURE
Convert to: Err: FAHRENHEIT is an absolute scale; for a difference use DEGF.
>2
>

=== ? on a scale tells its offset, its zero and its difference unit
args: /Q
startup: ../../data/ombrelix.omx
stdin:
? CELSIUS
? fahrenheit
stdout:
> TEMPERATURE
CELSIUS is an absolute scale: x CELSIUS is (x + 273.15) DEGC above absolute zero.
0 CELSIUS is 273.15 KELVIN; for a difference use DEGC.
> TEMPERATURE
FAHRENHEIT is an absolute scale: x FAHRENHEIT is (x - 32) DEGF above 0 CELSIUS.
0 FAHRENHEIT is 255.372 KELVIN; for a difference use DEGF.
>

=== SCALE declares, counting from absolute zero or from another scale
args: /Q
startup: fixtures/temperature.omx
stdin:
SCALE REAUMUR 1.25 KELVIN 218.52
80 REAUMUR = CELSIUS
SCALE ROMER 1.9047619047619047 DEGC -7.5 CELSIUS
60 ROMER = CELSIUS
100 CELSIUS = ROMER
? ROMER
SCALE COLD 1E-3 KELVIN 0
? COLD
1500 COLD = CELSIUS
stdout:
>Scale defined.
>100  CELSIUS
>Scale defined.
>100  CELSIUS
>60  ROMER
> TEMPERATURE
ROMER is an absolute scale: x ROMER is (x - 7.5) * 1.9047619047619047 DEGC above 0 CELSIUS.
0 ROMER is 258.864 KELVIN; for a difference use 1.9047619047619047 DEGC.
>Scale defined.
> TEMPERATURE
COLD is an absolute scale: x COLD is x * 0.001 KELVIN above absolute zero.
0 COLD is 0 KELVIN; for a difference use 0.001 KELVIN.
>-271.65  CELSIUS
>

=== SCALE refuses what it cannot declare; units and dimensions refuse scales
args: /Q
startup: fixtures/temperature.omx
stdin:
SCALE
SCALE HOT
SCALE HOT 1
SCALE HOT 1 KELVIN
SCALE HOT X KELVIN 5
SCALE HOT 1 KELVIN 5 NOSUCH
SCALE HOT 1 KELVIN 5 CELSIUS EXTRA
SCALE HOT 1 METER 5 CELSIUS
SCALE HOT 0 KELVIN 5
SCALE HOT 1 METER PER METER 5
SCALE HOT 1 CELSIUS 5
SCALE CELSIUS 1 KELVIN 0
SCALE KELVIN 1 KELVIN 0
SCALE 5 1 KELVIN 0
UNIT CELSIUS 1 KELVIN
UNIT WARM 1 CELSIUS
DIMENSION HEAT CELSIUS
1 HOT
1 WARM
? HEAT
stdout:
>Usage:  SCALE <name> <factor> <unit expression> <offset> [<scale>]
>Usage:  SCALE <name> <factor> <unit expression> <offset> [<scale>]
>Usage:  SCALE <name> <factor> <unit expression> <offset> [<scale>]
>Usage:  SCALE <name> <factor> <unit expression> <offset> [<scale>]
>Usage:  SCALE <name> <factor> <unit expression> <offset> [<scale>]
>No such scale to count from.  Scale not defined.
>Usage:  SCALE <name> <factor> <unit expression> <offset> [<scale>]
>That scale is of another dimension.  Scale not defined.
>Invalid conversion factor.  Scale not defined.
>A scale needs a dimension.  Scale not defined.
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
>Duplicate unit.
>Duplicate unit.
>Usage:  SCALE <name> <factor> <unit expression> <offset> [<scale>]
>Duplicate unit.
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
>Err: CELSIUS is an absolute scale; for a difference use DEGC.
>Syntax error.
--> HOT
>Syntax error.
--> WARM
>No dimension.

>

=== SCALE is a whole word: longer names stay expressions
args: /Q
startup: fixtures/temperature.omx
stdin:
LET SCALEX = 2
SCALEX * 3
stdout:
>Assigned.
>6
>

=== LOAD restores scales, SAVE writes the user's as declared and SAVE ALL every one
args: /Q
startup: fixtures/temperature.omx
file: MINE.OMX fixtures/temperature-user.omx
stdin:
LOAD MINE.OMX
80 REAUMUR = CELSIUS
100 CELSIUS = ROMER
SAVE F
SAVE ALL G
stdout:
>Done.
>100  CELSIUS
>60  ROMER
>Saving 'F'...
Done.
>Saving 'G'...
Done.
>
after: F

SCALE REAUMUR 1.25 KELVIN 218.52
SCALE ROMER 1.9047619047619047 DEGC -7.5 CELSIUS
SCALE COLD 0.001 KELVIN 0
after: G

DIMENSION LENGTH
DIMENSION TEMPERATURE
UNIT METER 1 LENGTH
UNIT KELVIN 1 TEMPERATURE
\~UNIT RANKINE 0\.5555555555555\d* TEMPERATURE
UNIT DEGC 1 TEMPERATURE
\~UNIT DEGF 0\.5555555555555\d* TEMPERATURE
SCALE CELSIUS 1 DEGC 273.15
SCALE FAHRENHEIT 1 DEGF -32 CELSIUS
SCALE REAUMUR 1.25 KELVIN 218.52
SCALE ROMER 1.9047619047619047 DEGC -7.5 CELSIUS
SCALE COLD 0.001 KELVIN 0

=== what SAVE wrote reads back in a fresh run and is saved again the same
args: /Q
startup: fixtures/temperature.omx
file: SAVED.OMX fixtures/temperature-saved.omx
stdin:
LOAD SAVED.OMX
60 ROMER = CELSIUS
? COLD
SAVE AGAIN
stdout:
>Done.
>100  CELSIUS
> TEMPERATURE
COLD is an absolute scale: x COLD is x * 0.001 KELVIN above absolute zero.
0 COLD is 0 KELVIN; for a difference use 0.001 KELVIN.
>Saving 'AGAIN'...
Done.
>
after: AGAIN

SCALE REAUMUR 1.25 KELVIN 218.52
SCALE ROMER 1.9047619047619047 DEGC -7.5 CELSIUS
SCALE COLD 0.001 KELVIN 0

=== in script mode a misused scale is a diagnostic and fails the run; readings still convert
args: --script
startup: fixtures/temperature.omx
stdin:
20 CELSIUS = FAHRENHEIT
100 KELVIN = CELSIUS^2
SCALE HOT 1 KELVIN
20 CELSIUS
stdout:
68  FAHRENHEIT
293.15 KELVIN
stderr:
Err: CELSIUS is an absolute scale; for a difference use DEGC.
Usage:  SCALE <name> <factor> <unit expression> <offset> [<scale>]
status: 1

=== a scale whose units a later dimension took is saved in dimension names, and reads back the same
args: /Q
stdin:
DIMENSION TEMPERATURE
UNIT KELVIN 1 TEMPERATURE
UNIT DEGC 1 KELVIN
SCALE CELSIUS 1 DEGC 273.15
DIMENSION DEGC TEMPERATURE PER TEMPERATURE
SAVE ALL F
SYSTEM printf 'LOAD F\n100 CELSIUS = KELVIN\nSAVE ALL G\n' | ./ombrelix /Q
stdout:
>Dimension defined.
>Unit defined.
>Unit defined.
>Scale defined.
>Dimension defined.
>Saving 'F'...
Done.
>>Done.
>373.15  KELVIN
>Saving 'G'...
Done.
>
>
after: F

DIMENSION TEMPERATURE
DIMENSION DEGC TEMPERATURE PER TEMPERATURE
UNIT KELVIN 1 TEMPERATURE
UNIT DEGC 1 TEMPERATURE
SCALE CELSIUS 1 TEMPERATURE 273.15
after: G

DIMENSION TEMPERATURE
DIMENSION DEGC TEMPERATURE PER TEMPERATURE
UNIT KELVIN 1 TEMPERATURE
UNIT DEGC 1 TEMPERATURE
SCALE CELSIUS 1 TEMPERATURE 273.15

=== a saved reading is written as a reading and loads back as one; a difference stays one
args: /Q
startup: fixtures/temperature.omx
stdin:
LET ROOM := 20 CELSIUS
LET COLD := -40 FAHRENHEIT
LET ODD := 37.123456789 FAHRENHEIT
LET RISE := ROOM - COLD
LET LATER = 20 CELSIUS + X
SAVE T.OMX
LOAD T.OMX
ROOM + ROOM
ODD = FAHRENHEIT
RISE = DEGC
LET X = 1 DEGC
LATER = CELSIUS
SAVE AGAIN.OMX
stdout:
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Assigned.
>Saving 'T.OMX'...
Done.
>Done.
>Error: two temperature readings cannot be added. A reading minus a reading is a difference
(20 CELSIUS - 10 CELSIUS), and a reading plus a difference is a reading (20 CELSIUS + 5 DEGC).
>37.1235  FAHRENHEIT
>60  DEGC
>Assigned.
>21  CELSIUS
>Saving 'AGAIN.OMX'...
Done.
>
after: T.OMX

LET ROOM = 20.0 CELSIUS
LET COLD = -40.0 CELSIUS
LET ODD = 2.8463648827777774 CELSIUS
LET RISE = 60.0 TEMPERATURE
LET LATER = (20.0 CELSIUS + X)
after: AGAIN.OMX

LET ROOM = 20.0 CELSIUS
LET COLD = -40.0 CELSIUS
LET ODD = 2.8463648827777774 CELSIUS
LET RISE = 60.0 TEMPERATURE
LET LATER = (20.0 CELSIUS + X)
LET X = 1.0 TEMPERATURE
