# Unit display: dimension lines with derived names, unit lists in 20-column
# fields, default unit texts (single names, composed texts with their
# trailing blank, gaps where a slot has no base unit), and the ? listing.

=== ? shows the dimension line, the derived name and every unit of the vector
args: /Q
startup: fixtures/units-display.omx
stdin:
?METER
? km per second^2
? PER SECOND
? SECOND PER METER^3
? METER^2 SECOND^3 PER KM SECOND
? XYZ
? METER PER METER
stdout:
> LENGTH
KM                  METER              \s
> LENGTH PER TIME^2  (ACCEL)
MPS2               \s
> PER TIME
HZ                 \s
> TIME PER LENGTH^3

> LENGTH TIME^2

>  (RATIO)No dimension.

>  (RATIO)No dimension.

>

=== without fundamental dimensions no derived name is looked for
args: /Q
stdin:
DIMENSION NOTHING XYZ
? XYZ
stdout:
>Dimension defined.
>No dimension.

>

=== default unit texts: base unit by name, composed texts end with a blank
args: /Q
startup: fixtures/units-display.omx
stdin:
1 KM =
2 KM PER SECOND^2 =
1 METER PER SECOND =
1 PER METER =
1 PER SECOND =
1 SECOND^2 PER METER^3 =
3 METER^2 SECOND =
stdout:
>1000 METER
>2000 MPS2
>1 METER PER SECOND\s
>1 PER METER\s
>1 HZ
>1 SECOND^2 PER METER^3\s
>3 METER^2 SECOND\s
>

=== a slot without a unit of factor 1 leaves a gap and a message each time
args: /Q
startup: fixtures/units-display.omx
stdin:
1 RANKINE =
1 RANKINE^2 =
1 RANKINE PER SECOND =
1 METER RANKINE =
1 RANKINE PER RANKINE^3 =
stdout:
>Error in putunit()
0.5 \s
>Error in putunit()
0.25 ^2\s
>Error in putunit()
0.5  PER SECOND\s
>Error in putunit()
0.5 METER \s
>Error in putunit()
4 PER ^2\s
>

=== the zero vector shows no unit until a dimensionless unit of factor 1 exists
args: /Q
startup: fixtures/units-display.omx
stdin:
5 METER / 1 METER
UNIT PURE 1 RATIO
5 METER / 1 METER
? XYZ
? PURE
stdout:
>5\s
>Unit defined.
>5 PURE
>  (RATIO)No dimension.
PURE               \s
>  (RATIO)No dimension.
PURE               \s
>

=== a name that fills its field leaves no blank before the next one
args: /Q
stdin:
DIMENSION L
UNIT TWENTYCHARACTERSLONG 1 L
UNIT NINETEENCHARACTERSX 2 L
UNIT ABC 3 L
? L
stdout:
>Dimension defined.
>Unit defined.
>Unit defined.
>Unit defined.
> L
TWENTYCHARACTERSLONGNINETEENCHARACTERSX ABC                \s
>

=== ? alone lists dimensions (fundamental first) and units in 20-column fields
args: /Q
startup: fixtures/units-display.omx
stdin:
?
?\s\s
stdout:
>Dimensions:
LENGTH              TIME                TEMP                ACCEL               RATIO               VELOCITY           \s
Units:
KM                  METER               SECOND              HZ                  RANKINE             MPS2               \s
>Dimensions:
LENGTH              TIME                TEMP                ACCEL               RATIO               VELOCITY           \s
Units:
KM                  METER               SECOND              HZ                  RANKINE             MPS2               \s
>

=== ? alone with empty registries
args: /Q
stdin:
?
stdout:
>Dimensions:

Units:

>

=== with no terminal a listing longer than a screen neither pauses nor prompts
args: /Q
startup: fixtures/units-many.omx
stdin:
?
1+1
stdout:
>Dimensions:
\~L {19}(N\d\d\d {16}){99}
Units:
METER               FOOT               \s
>2
>

=== a composed default text is cut at 159 characters
args: /Q
stdin:
DIMENSION D1
DIMENSION D2
DIMENSION D3
DIMENSION D4
UNIT BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB1 1 D1
UNIT BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB2 1 D2
UNIT BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB3 1 D3
UNIT BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB4 1 D4
1 BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB1 BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB2 BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB3 BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB4^2 =
stdout:
>Dimension defined.
>Dimension defined.
>Dimension defined.
>Dimension defined.
>Unit defined.
>Unit defined.
>Unit defined.
>Unit defined.
>1 BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB1 BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB2 BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB3 BBBBBB
>
