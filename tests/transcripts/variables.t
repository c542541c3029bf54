# Variables and user functions: LET with = and :=, the replace question,
# DEFINE and its bad forms, LIST, DELETE and its messages.

=== LET = keeps the formula, LET := its value now
args: /Q
stdin:
LET A = B + 1
LET C := D + 1
A
LET B = 2
LET D = 5
A
C
LET E := B * 10
LET B = 3
y
E
A
LIST VAR
stdout:
>Assigned.
>Assigned.
>(B + 1)
>Assigned.
>Assigned.
>3
>6
>Assigned.
>Replace B = 2 ?
Assigned.
>20
>4
>PREVIOUS = 4
A = (B + 1)
C = (D + 1)
B = 3
D = 5
E = 20
>

=== LET forms: missing name or '=', empty value, text after the value, errors
args: /Q
stdin:
LET X 5
LET X
LET
LET = 5
LET X : 5
LET Z =
LET W = 7 8
LET V = (1
LET U := 1\0
LET T := FOO(1)
LIST
stdout:
>Error: missing '='. To use LET type:
  LET <variable name> = <expression>
or
  LET <variable name> := <expression>
>Error: missing '='. To use LET type:
  LET <variable name> = <expression>
or
  LET <variable name> := <expression>
>Error: missing '='. To use LET type:
  LET <variable name> = <expression>
or
  LET <variable name> := <expression>
>Error: missing '='. To use LET type:
  LET <variable name> = <expression>
or
  LET <variable name> := <expression>
>Error: missing '='. To use LET type:
  LET <variable name> = <expression>
or
  LET <variable name> := <expression>
>Assigned.
>Syntax error.
--> 8
>Unbalanced parenthesis.
>Computational error.
>Unknown function.
>PREVIOUS = <NULL>\s
Z = 0
>

=== the replace question: y and Y replace; n, empty and other answers add a record
args: /Q
stdin:
LET X = 5
LET X = 6
yes
LET X = 7
Y
LET X = 8
n
LET X = 9


LET X = 10
maybe
n
no
X
LIST
stdout:
>Assigned.
>Replace X = 5 ?
Assigned.
>Replace X = 6 ?
Assigned.
>Replace X = 7 ?
Assigned.
>Replace X = 7 ?
Replace X = 8 ?
Assigned.
>Replace X = 7 ?
Replace X = 8 ?
Replace X = 9 ?
Assigned.
>7
>PREVIOUS = 7
X = 7
X = 8
X = 9
X = 10
>

=== the question goes down the records of that name; y on a later one replaces it
args: /Q
stdin:
LET X = 1
LET X = 2
n
LET X = B + 1
n
y
LIST VARIABLES
stdout:
>Assigned.
>Replace X = 1 ?
Assigned.
>Replace X = 1 ?
Replace X = 2 ?
Assigned.
>PREVIOUS = <NULL>\s
X = 1
X = (B + 1)
>

=== the end of input at the replace question is a no
args: /Q
stdin:
LET X = 5
LET X = 6
stdout:
>Assigned.
>Replace X = 5 ?
Assigned.
>

=== the end of input at the question, run once
args: LET A = 2
startup: fixtures/shell-startup.omx
stdout:
Replace A = 2 ?
Assigned.

=== LET PREVIOUS adds a record of that name and never touches the first
args: /Q
stdin:
4
LET PREVIOUS = 1
LIST VAR
PREVIOUS
LET PREVIOUS = 2
y
LIST VAR
stdout:
>4
>Assigned.
>PREVIOUS = 4
PREVIOUS = 1
>4
>Replace PREVIOUS = 1 ?
Assigned.
>PREVIOUS = 4
PREVIOUS = 2
>

=== DEFINE: '=' optional, blanks in the parameter list, several parameters
args: /Q
stdin:
DEFINE SQ(X) = X^2
DEFINE TWICE(X) X*2
DEFINE ADD( A , B ) = A+B
DEFINE K(1) = 5
SQ(3)
TWICE(4)
ADD(1,2)
K(9)
LIST FUNC
stdout:
>Defined.
>Defined.
>Defined.
>Invalid name.
>9
>8
>3
>Unknown function.
>SQ(X) = (X ^ 2)
TWICE(X) = (X * 2)
ADD(A,B) = (A + B)
>

=== DEFINE refuses bad forms and keeps nothing of them
args: /Q
stdin:
DEFINE F() = 1
DEFINE F(X,) = 1
DEFINE F(X Y) = 1
DEFINE F X = 1
DEFINE F
DEFINE
DEFINE (X) = 1
DEFINE F(X = 1
DEFINE F(X) = (X
DEFINE F(X) = 2 3
LIST FUNC
stdout:
>Bad function definition.
>Bad function definition.
>Bad function definition.
>Bad function definition.
>Bad function definition.
>Bad function definition.
>Bad function definition.
>Bad function definition.
>Unbalanced parenthesis.
>Syntax error.
--> 3
>>

=== DEFINE of an existing name is Redefined and keeps its place
args: /Q
stdin:
DEFINE F(X) = X + 1
DEFINE G(X) = X + 2
DEFINE H(X) = X + 3
DEFINE G(A,B) = A * B
LIST FUNCTIONS
G(2,3)
stdout:
>Defined.
>Defined.
>Defined.
>Redefined.
>F(X) = (X + 1)
G(A,B) = (A * B)
H(X) = (X + 3)
>6
>

=== LIST: VAR, FUNC and their long forms select; other words list both
args: /Q
stdin:
LET X = 1
DEFINE F(A) = A
LIST
LIST VAR
LIST VARIABLES
LIST FUNC
list functions
LIST X
LIST FUN
stdout:
>Assigned.
>Defined.
>PREVIOUS = <NULL>\s
X = 1
F(A) = A
>PREVIOUS = <NULL>\s
X = 1
>PREVIOUS = <NULL>\s
X = 1
>F(A) = A
>F(A) = A
>PREVIOUS = <NULL>\s
X = 1
F(A) = A
>PREVIOUS = <NULL>\s
X = 1
F(A) = A
>

=== DELETE: every record of a variable, a function by "NAME(", and the not-found messages
args: /Q
stdin:
LET X = 1
LET X = 2
n
LET Y = 3
DEFINE X(A) = A
DELETE X
LIST
DELETE X
DELETE X(
DELETE X(
DELETE Y (
DELETE Y Z
DELETE NOSUCH(
DELETE NOSUCH
delete
LIST
stdout:
>Assigned.
>Replace X = 1 ?
Assigned.
>Assigned.
>Defined.
>Variable Deleted.
>PREVIOUS = <NULL>\s
Y = 3
X(A) = A
>No user-defined variable 'X'.
>Function deleted.
>No user-defined function 'X'.
>Variable Deleted.
>No user-defined variable 'Y'.
>No user-defined function 'NOSUCH'.
>No user-defined variable 'NOSUCH'.
>To delete a variable type:
  DELETE <variable name>
To delete a function type:
  DELETE <function name>(
>PREVIOUS = <NULL>\s
>

=== DELETE PREVIOUS removes only the later records of that name
args: /Q
stdin:
5
LET PREVIOUS = 1
DELETE PREVIOUS
LIST VAR
DELETE PREVIOUS
6
PREVIOUS + 1
stdout:
>5
>Assigned.
>Variable Deleted.
>PREVIOUS = 5
>No user-defined variable 'PREVIOUS'.
>6
>7
>

=== deleting a variable or function hands its name back to the expression path
args: /Q
stdin:
LET X = 5
DEFINE F(A) = A * 2
X + F(1)
DELETE X
DELETE F(
X + 1
F(1)
stdout:
>Assigned.
>Defined.
>7
>Variable Deleted.
>Function deleted.
>(X + 1)
>Unknown function.
>

=== names begin with a letter: DIMENSION, UNIT, LET, DEFINE and its parameters refuse others
args: /Q
stdin:
DIMENSION )
DIMENSION 1X
UNIT 2M 1 LENGTH
UNIT ) 1 LENGTH
LET 5 = 3
LET _X := 1
DEFINE 9F(X) = X
DEFINE F(X, 2) = X
DEFINE G(X, .Y) = X
DIMENSION LENGTH
(1 + 2) * 3
LIST
stdout:
>Invalid name.
>Invalid name.
>Invalid name.
>Invalid name.
>Invalid name.
>Invalid name.
>Invalid name.
>Invalid name.
>Invalid name.
>Dimension defined.
>9
>PREVIOUS = 9
>

=== a refused name fails a LET run once
args: LET 5 = 3
stdout:
Invalid name.
status: 1

=== LET X = <NULL> gives X no value, as LIST and SAVE write it
args: /Q
stdin:
LET X = <NULL>
LET Y := X
X + 1
LIST VAR
stdout:
>Assigned.
>Assigned.
><NULL>\s
>PREVIOUS = <NULL>\s
X = <NULL>\s
Y = <NULL>\s
>
