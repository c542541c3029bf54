# Showing a result in a unit: "=" targets, the default unit, the
# incompatibility lines, "Invalid unit specifier." and the "Convert to: "
# dialogue with typed answers, "?" answers and the end of input.

=== the usual examples: miles per hour, feet in inches and in the default unit
args: /Q
startup: fixtures/units-basic.omx
stdin:
60 MILES PER HOUR = METERS PER SECOND
6 FEET = INCHES
6 FEET =
6 FEET =\s
? NEWTON
6 FEET = SECONDS
inches
stdout:
>26.8224  METERS PER SECOND
>72  INCHES
>1.8288 METER
>1.8288 METER
> LENGTH MASS PER TIME^2  (FORCE)
NEWTON              DYNE               \s
>LENGTH DIMENSION INCOMPATIBILITY.
TIME DIMENSION INCOMPATIBILITY.
 LENGTH
Convert to: 72 inches
>

=== targets that are no pure unit expression of the result's vector start the dialogue
args: /Q
startup: fixtures/units-basic.omx
stdin:
5 METERS = KILOMETERS
5 METERS = KM^2
KM
5 METERS = LENGTH
KM
5 METERS = FEET XYZ
KM
5 METERS = XYZ
KM
5 METERS = PER
KM
5 METERS = METER LENGTH
KM
5 METERS = M^0
KM
5 METERS = KM PER SECOND
KM
5 METERS = ?
KM
stdout:
>0.005  KILOMETERS
>LENGTH DIMENSION INCOMPATIBILITY.
 LENGTH
Convert to: 0.005 KM
>Invalid unit specifier.
 LENGTH
Convert to: 0.005 KM
>Invalid unit specifier.
 LENGTH
Convert to: 0.005 KM
>Invalid unit specifier.
 LENGTH
Convert to: 0.005 KM
>Invalid unit specifier.
 LENGTH
Convert to: 0.005 KM
>Err: Unit expected. [d]
Invalid unit specifier.
 LENGTH
Convert to: 0.005 KM
>Err: Zero exponent.
Invalid unit specifier.
 LENGTH
Convert to: 0.005 KM
>TIME DIMENSION INCOMPATIBILITY.
 LENGTH
Convert to: 0.005 KM
>Invalid unit specifier.
 LENGTH
Convert to: 0.005 KM
>

=== results without dimension ignore the target and never ask
args: /Q
startup: fixtures/units-basic.omx
stdin:
5 = METERS
2*3 =
2*3 = XYZ
5 METER / 1 METER = FEET
1\2 =
stdout:
>5
>6
>6
>5\s
>1\2
>

=== the dialogue: typed answers keep their case, wrong ones ask again, empty takes the default
args: /Q
startup: fixtures/units-basic.omx
stdin:
60 MILES PER HOUR
km per hour
6 FEET
seconds
hours per mile
length
  inches\t
6 FEET
\t
PREVIOUS = FEET
stdout:
> LENGTH PER TIME  (VELOCITY)
Convert to: 96.5606 km per hour
> LENGTH
Convert to: LENGTH DIMENSION INCOMPATIBILITY.
TIME DIMENSION INCOMPATIBILITY.
 LENGTH
Convert to: LENGTH DIMENSION INCOMPATIBILITY.
TIME DIMENSION INCOMPATIBILITY.
 LENGTH
Convert to: Invalid unit specifier.
 LENGTH
Convert to: 72 inches
> LENGTH
Convert to: 1.8288 METER
>6  FEET
>

=== a ? answer lists the units and the default, then asks again
args: /Q
startup: fixtures/units-basic.omx
stdin:
6 FEET
?
? anything
feet
1 NEWTON
?

stdout:
> LENGTH
Convert to:  LENGTH
METER               INCH                FOOT                FEET                MILE                M                  \s
Default unit is METER
 LENGTH
Convert to:  LENGTH
METER               INCH                FOOT                FEET                MILE                M                  \s
Default unit is METER
 LENGTH
Convert to: 6 feet
> LENGTH MASS PER TIME^2  (FORCE)
Convert to:  LENGTH MASS PER TIME^2  (FORCE)
NEWTON              DYNE               \s
Default unit is NEWTON
 LENGTH MASS PER TIME^2  (FORCE)
Convert to: 1 NEWTON
>

=== a gap in the default text shows its message at ? and again with the value
args: /Q
startup: fixtures/units-display.omx
stdin:
1 RANKINE
?

stdout:
> TEMP
Convert to:  TEMP
RANKINE            \s
Error in putunit()
Default unit is \s
 TEMP
Convert to: Error in putunit()
0.5 \s
>

=== the end of input at "Convert to: " is an empty answer, also after a wrong one
args: /Q
startup: fixtures/units-basic.omx
stdin:
6 FEET = SECONDS
stdout:
>LENGTH DIMENSION INCOMPATIBILITY.
TIME DIMENSION INCOMPATIBILITY.
 LENGTH
Convert to: 1.8288 METER
>

=== the end of input right after a dimensioned line
args: /Q
startup: fixtures/units-basic.omx
stdin:
6 FEET
stdout:
> LENGTH
Convert to: 1.8288 METER
>

=== unit texts longer than 159 characters are cut, after = and when typed
args: /Q
startup: fixtures/units-basic.omx
stdin:
1 M = METER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER
1 M
 METER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER
2+2
stdout:
>1  METER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER\s
> LENGTH
Convert to: 1 METER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER PER
>4
>
