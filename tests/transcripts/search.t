# SEARCH and ??: the dimensions, units, symbols, scales, constants and variables whose
# names contain a word, each with what it is in base units; and the lines that keep their
# old meaning.

=== each kind under its heading, in declaration order, with its value in base units
args: /Q
startup: ../../data/ombrelix.omx
stdin:
SEARCH MOON
?? lunar
search CELS
SEARCH hz
SEARCH ENERGY
SEARCH LENGTH
LET MOONAGE = 4.5E9 YR
LET MOONPHASE = DAYS + 1
LET MOONLESS
DIGITS 3
SEARCH MOON
SEARCH PREV
stdout:
>Units:
MOONRADIUS          1.7374e+06 METER
>Units:
LUNARMONTH          2.55144e+06 SECOND
LUNARYEAR           3.06173e+07 SECOND
LUNARDISTANCE       3.84399e+08 METER
LUNARMASS           7.34579e+22 KILOGRAM
>Units:
CELSIUSDEGREE       1 KELVIN
Scales:
CELSIUS             0 is 273.15 KELVIN, a degree 1 KELVIN
>Units:
HZ                  1 HERTZ
MHZ                 1e+06 HERTZ
Symbols:
Hz                  1 HERTZ
>Dimensions:
ENERGY              LENGTH^2 MASS PER TIME^2 (JOULE)
Units:
RYDBERGENERGY       2.17987e-18 JOULE
PLANCKENERGY        1.95608e+09 JOULE
NATURALENERGY       8.18711e-14 JOULE
Constants:
HARTREEENERGY       4.35974e-18 JOULE
>Dimensions:
LENGTH              fundamental (METER)
Units:
PLANCKLENGTH        1.61626e-35 METER
NATURALLENGTH       3.86159e-13 METER
Constants:
COMPTONWAVELENGTH   2.42631e-12 METER
>Assigned.
>Assigned.
>Error: missing '='. To use LET type:
  LET <variable name> = <expression>
or
  LET <variable name> := <expression>
>Significant digits are now 3.
>Units:
MOONRADIUS          1.74e+06 METER
Variables:
MOONAGE             1.42e+17 SECOND
MOONPHASE           (DAYS + 1)
>Variables:
PREVIOUS            <NULL>
>

=== a dimension of a registry's own, a long name, a variable without value
args: /Q
startup: fixtures/units-basic.omx
stdin:
SEARCH O
LET AVERYLONGNAMEWITHAVALUE = 2
LET NOVALUE = <NULL>
?? VALUE
stdout:
>Dimensions:
VELOCITY            LENGTH PER TIME (METER PER SECOND)
FORCE               LENGTH MASS PER TIME^2 (NEWTON)
Units:
KILOGRAM            1 KILOGRAM
SECOND              1 SECOND
FOOT                0.3048 METER
HOUR                3600 SECOND
NEWTON              1 NEWTON
Variables:
PREVIOUS            <NULL>
>Assigned.
>Assigned.
>Variables:
AVERYLONGNAMEWITHAVALUE 2
NOVALUE             <NULL>
>

=== nothing found, and a search without a word
args: --script
startup: fixtures/units-basic.omx
stdin:
SEARCH XYZZY
??
?? XYZZY
stdout:
No name contains XYZZY.
No name contains XYZZY.
stderr:
Usage:  SEARCH <part of a name>   or   ?? <part of a name>
status: 1

=== lines that were expressions stay expressions, and ? keeps its meaning
args: /Q
startup: fixtures/units-basic.omx
stdin:
LET SEARCH = 5
SEARCH
SEARCH + 1
SEARCH ORBIT
SEARCH MODE
SEARCH ANDY
SEARCH=2
SEARCHLIGHT
SEARCH FOOT
? FOOT
stdout:
>Assigned.
>5
>6
>(5 OR BIT)
>(5 MOD E)
>(5 AND Y)
>5
>SEARCHLIGHT
>Units:
FOOT                0.3048 METER
> LENGTH
METER               INCH                FOOT                FEET                MILE                M\s\s\s\s\s\s\s\s\s\s\s\s\s\s\s\s\s\s\s
>
