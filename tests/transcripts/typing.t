# What people type: words in their case, units joined by /, the notes that name a doubtful
# reading, text left over after LET and DEFINE, and lines too long to read.

=== a word with a lower-case letter is read in its case first; in capitals as always
args: /Q
startup: ../../data/ombrelix.omx
stdin:
1 mW = W
1 MW = W
1 Mg =
1 MG =
1 mA =
1 MA =
1 kWh = MJ
5 ft = in
1 GHz = MHz
1 KiB = B
3 d = h
1 lbs = kg
5 kilometers = mi
stdout:
>0.001  W
>1e+06  W
>1000 KILOGRAM
>1e-06 KILOGRAM
>0.001 AMPERE
>0.001 AMPERE
>3.6  MJ
>60  in
>1000  MHz
>1024  B
>72  h
>0.453592  kg
>3.10686  mi
>

=== a / with no blank around it between two units reads as PER; elsewhere it divides
args: /Q
startup: ../../data/ombrelix.omx
stdin:
100 km/h = m/s
100 KILOMETERS PER HOUR = METERS PER SECOND
100 KM/HR = M/S
9.81 m/s^2 =
1 J/mol/K =
5 mg/kg =
? m/s^2
6 FEET/2 =
6 FEET / HR =
100 KM/H =
LET S = 2
10 M/S =
10 M/SECOND =
UNIT KPHX 1 km/h
1 KPHX = MPH
stdout:
>27.7778  m/s
>27.7778  METERS PER SECOND
>27.7778  M/S
>9.81 METER PER SECOND^2\s
>1 METER^2 KILOGRAM PER SECOND^2 KELVIN MOLE\s
>5e-06\s
> LENGTH PER TIME^2  (ACCELERATION)
\~GALILEO +GEE +PLANCKACCELERATION .*
>0.9144 METER
>(1.8288 METER / HR)
>(100000 METER / H)
>Assigned.
>5 METER
>10 METER PER SECOND\s
>Unit defined.
>0.621371  MPH
>

=== operators, names and LET read the same in any case; a trace shows the line in capitals
args: /Q
startup: ../../data/ombrelix.omx
stdin:
2 and 3
not 0
LET x = 5 km
x + 1 km =
DEFINE area(r) = pi * r^2
AREA(2 m) =
LET n = <null>
TRACE ON
7 mod 2
stdout:
>1
>1
>Assigned.
>6000 METER
>Defined.
>12.5664 METER^2\s
>Assigned.
>Tracing is on.
>Parsing: '7 MOD 2'
Number parsed: 7
Number parsed: 2
Evaluating: (7 MOD 2)
Result: 1
1
>

=== SYMBOL declares a word read in its case; SAVE writes the ones made after start-up
args: /Q
startup: ../../data/ombrelix.omx
stdin:
SYMBOL PREFIXED Qt QUART
1 kQt = GALLON
SYMBOL Qt QUART
SYMBOL
SYMBOL + 1
SYMBOL zz FOO
SYMBOL qq
SAVE s.omx
stdout:
>Symbol defined.
>250  GALLON
>Duplicate symbol.
>SYMBOL
>(SYMBOL + 1)
>Usage:  SYMBOL [PREFIXED] <symbol> <unit expression>
>Usage:  SYMBOL [PREFIXED] <symbol> <unit expression>
>Saving 's.omx'...
Done.
>
after: s.omx

SYMBOL PREFIXED Qt QUART

=== what SAVE wrote of a symbol reads back as the same symbol
args: /Q
startup: ../../data/ombrelix.omx
file: s.omx fixtures/typing-symbol.omx
stdin:
LOAD s.omx
2 Qt = L
3 MQt = L
stdout:
>Done.
>1.89271  L
>2.83906e+06  L
>

=== doubtful readings are named in script mode, on standard error
args: --script
startup: ../../data/ombrelix.omx
stdin:
1 KILOKILOMETER =
1 mhz =
1 Nm =
1 mHz =
SIN(EARTHMASS)
PLANK * 2
SQRT(2 * 9.81 M PER S^2 * 20 M / GEE)
X + 2*3
2*
stdout:
1e+06 METER
1e+06 HERTZ
1e-09 METER
0.001 HERTZ
SIN(EARTHMASS)
(PLANK * 2)
SQRT((392.4 METER^2 PER SECOND^2  / GEE))
(X + 6)
0
stderr:
Note: KILOKILOMETER is read as KILO KILO METER.
Note: mhz has no reading in its case; it is read as MHZ (1e+06 HERTZ).
Note: Nm has no reading in its case; it is read as NANO M (1e-09 METER).
Note: EARTHMASS is a unit, read here as a name: a unit is read after a number, as in 1 EARTHMASS.
Note: PLANK is not known, so it stays a name; did you mean PLANCK or LINK?
Hint: GEE after / or * is read as a variable; for the unit write PER GEE or leave a blank before it.

=== piped output without --script has no notes
args: /Q
startup: ../../data/ombrelix.omx
stdin:
1 KILOKILOMETER =
1 mhz =
SIN(EARTHMASS)
PLANK * 2
2*
stdout:
>1e+06 METER
>1e+06 HERTZ
>SIN(EARTHMASS)
>(PLANK * 2)
>0
>

=== LET and DEFINE with text left over after the expression fail and keep nothing
args: --script
startup: fixtures/units-basic.omx
stdin:
LET A := 2 + 3 GARBAGE
LET USE := 6.5 METER PER 100 METER
DEFINE F(X) = X + 1 2
LET B := 2 + 3
LIST
stdout:
Assigned.
PREVIOUS = <NULL>\s
B = 5
stderr:
Syntax error.
--> GARBAGE
Syntax error.
--> 100 METER
Syntax error.
--> 2
status: 1

=== a line of 319 characters is read; one longer is refused whole, typed or piped
args: --script
stdin:
1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1
1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+10
2+2
stdout:
160
4
stderr:
Line too long: 320 characters, where 319 fit. Nothing of it was done.
status: 1

=== a mixed number with a unit is one division, as the fraction it stands for
args: --script
startup: fixtures/units-basic.omx
stdin:
DIGITS 17
1\2\3 METER =
5\3 METER =
stdout:
Significant digits are now 17.
1.6666666666666667 METER
1.6666666666666667 METER
