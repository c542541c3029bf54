# The parser: precedence and grouping, prefix and postfix operators, folding,
# calls and their argument lists, parentheses, and the trace lines.

=== precedence and left grouping of the binary operators
args: /Q
stdin:
2^3^2
2*3+4
2+3*4
10-4-3
7 MOD 4*2
1 OR 0 AND 0
1 | 2 & 3
8/2/2
2--3
stdout:
>64
>10
>14
>3
>6
>1
>3
>2
>5
>

=== prefix operators bind tighter than every binary operator and than !
args: /Q
stdin:
-2^2
2^-1
NOT NOT 5
-3!
3!!
2*3!
2^3!
- - - - - - - - - - - - 5
~~5
stdout:
>4
>0.5
>1
>1
>720
>12
>Type mismatch.
>5
>5
>

=== operator words need no blank, so names that start with one split
args: /Q
stdin:
NOTE
2 ORX
2 MODE
2 ANDY
X&&Y
stdout:
>(NOT E)
>(2 OR X)
>(2 MOD E)
>(2 AND Y)
>(X && Y)
>

=== a prefix operator where an infix one is due ends the expression
args: /Q
stdin:
2 NOT 3
2 ~ 3
stdout:
>Syntax error.
--> NOT 3
>Syntax error.
--> ~ 3
>

=== left-over text, stray characters and unbalanced parentheses
args: /Q
stdin:
2 3
2 # 3
#
2)
(2+3
((2)
(2+3))
F(1 2)
F(1,2
F(1,
stdout:
>Syntax error.
--> 3
>Syntax error.
--> # 3
>Syntax error.
--> #
>Syntax error.
--> )
>Unbalanced parenthesis.
>Unbalanced parenthesis.
>Syntax error.
--> )
>Unbalanced parenthesis.
--> 2)
>Unbalanced parenthesis.
>Unbalanced parenthesis.
>

=== calls: blanks before "(", an empty argument reads as 0, several arguments
args: /Q
stdin:
DEFINE F(X) = X + 1
DEFINE G(A, B) = A - B
F (2)
F()
G(10, 4)
G(10,G(3,1))
F(1, X + 2)
H(1, X + 2)
stdout:
>Defined.
>Defined.
>3
>1
>6
>8
>2
>Unknown function.
>

=== constant parts fold while parsing; names and calls survive
args: /Q
stdin:
(2+3)*X
X + 2*3
X * 2 * 3
2 * 3 * X
-X^2
NOT X OR 1
-(1\2)
stdout:
>(5 * X)
>(X + 6)
>((X * 2) * 3)
>(6 * X)
>((- X) ^ 2)
>((NOT X) OR 1)
>-1\2
>

=== more pending operators than a small fixed stack would hold
args: /Q
stdin:
1+2*3^-~-~-~-~-~-1
NOT NOT NOT NOT NOT NOT NOT NOT NOT 0
0 OR 5 AND 1 | 6 & 3 + 4 * NOT - 1
((((((((((((((((((((1+1))))))))))))))))))))
stdout:
>163
>1
>1
>2
>

=== constant errors are met while parsing
args: /Q
stdin:
X + 1/0
X + 7 MOD 0
X + 1.5 MOD 2
X + (1.5 MOD 2) + Y
stdout:
>Computational error.
>Computational error.
>Type mismatch.
>Type mismatch.
--> ) + Y
>

=== a word longer than 59 characters is cut to 59 and read whole
args: /Q
stdin:
ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJKLMNOP + 1
LET ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHI := 5
ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJKLMNOP
stdout:
>(ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHI + 1)
>Assigned.
>5
>

=== bytes above 127 and control characters are no part of any word
args: /Q
stdin:
2 \xE9
\xFF
2\x01+3
stdout:
>Syntax error.
--> \xE9
>Syntax error.
--> \xFF
>Syntax error.
--> ^A+3
>

=== trace of a parenthesised expression and of a call with two arguments
args: /Q
stdin:
TRACE ON
(1+2)*X
F(2, X)
SQRT(4)
stdout:
>Tracing is on.
>Parsing: '(1+2)*X'
Parsing: '1+2)*X'
Number parsed: 1
Number parsed: 2
Evaluating: (1 + 2)
Result: 3
Evaluating: (3 * X)
Evaluating: X
Evaluating variable 'X'.
Result: (3 * X)
(3 * X)
>Parsing: 'F(2, X)'
Parsing function: 'F'
Parsing: '2, X)'
Number parsed: 2
Parameter parsed: 2
Parsing: ' X)'
Parameter parsed: X
Evaluating: F(2,X)
Evaluating function 'F'.
Unknown function.
>Parsing: 'SQRT(4)'
Parsing function: 'SQRT'
Parsing: '4)'
Number parsed: 4
Parameter parsed: 4
Evaluating: SQRT(4)
Evaluating function 'SQRT'.
2
>
