# Robustness: names cut to 59 characters, lines cut at 319, bytes of 128 and
# above, NUL and control characters, and the fatal out-of-memory stop.

=== names longer than 59 characters are cut to 59, everywhere alike
args: /Q
stdin:
LET AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA = 3
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA + 1
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAZ
DEFINE AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA(BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB) = BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB * 2
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA(4)
LIST
DELETE AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAX
DELETE AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA(
LIST
stdout:
>Assigned.
>4
>3
>Defined.
>8
>PREVIOUS = 8
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA = 3
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA(BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB) = (BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB * 2)
>Variable Deleted.
>Function deleted.
>PREVIOUS = 8
>

=== a typed line longer than 319 characters is refused whole; a NUL byte ends a line
args: /Q
stdin:
1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1
2
\x001+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1
3
stdout:
>Line too long: 399 characters, where 319 fit. Nothing of it was done.
>2
>>3
>

=== bytes of 128 and above are neither letters, digits nor blanks
args: /Q
stdin:
\xff\xfe
2\xe9
LET X\xe9 = 1
DEFINE F\xe9(A) = A
DELETE \xe9
TRACE \xff
TRACE OFF
BASE \xff
FRACTION \xe9
1
stdout:
>Syntax error.
--> \xff\xfe
>Syntax error.
--> \xe9
>Error: missing '='. To use LET type:
  LET <variable name> = <expression>
or
  LET <variable name> := <expression>
>Bad function definition.
>No user-defined variable '\xe9'.
>Tracing is on.
>Tracing is off.
>Invalid base.  Usage:  BASE ['='] <base, in base 10>
>Usage: FRACTION IMPROPER  or  FRACTION MIXED
>1
>

=== NUL ends a line's text; control characters are ordinary characters
args: /Q
stdin:
2\x003
\x00
\x01\x02
2 \x01 3
2\e+3
\x7f
2\b+3
4
stdout:
>2
>>Syntax error.
--> ^A^B
>Syntax error.
--> ^A 3
>Syntax error.
--> ^[+3
>Syntax error.
--> ^?
>Syntax error.
--> ^H+3
>4
>

=== such bytes in a definitions file are read past
args: /Q
file: B.OMX fixtures/shell-bytes.omx
stdin:
LOAD B.OMX
LIST
stdout:
>--> \xff\xfe
--> ^A^B
Done.
>PREVIOUS = <NULL>\s
A = 1
C = 3
>

=== running out of node memory fails the line, and the run goes on with everything it had
args: /Q
limit: 64
stdin:
DEFINE F(X) = X + X
LET A = 5
F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(Q))))))))))))))))))))))))))))))
2
LET B := F(A)
LET A := F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(Q))))))))))))))))))))))))))))))
B + F(1)
A
stdout:
>Defined.
>Assigned.
>Out of memory.
>2
>Assigned.
>Out of memory.
>12
>5
>

=== running out of memory in a run-once line fails it with status 1
args: F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(Q))))))))))))))))))))))))))))))
startup: fixtures/shell-double.omx
limit: 64
stdout:
Out of memory.
status: 1
