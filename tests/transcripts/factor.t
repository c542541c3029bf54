# FACTOR: divisor pairs ending in the rub-out "\b \n", the prime
# factorization, and its messages.

=== composite numbers: pairs, a square's root once, factors in ascending order
args: /Q
stdin:
FACTOR 12
FACTOR 16
FACTOR 2+2
FACTOR 100000
stdout:
>Factors are: 1,12,2,6,3,4,\b\s
The prime factorization is: 2,2,3
>Factors are: 1,16,2,8,4,4,\b\s
The prime factorization is: 2,2,2,2
>Factors are: 1,4,2,2,\b\s
The prime factorization is: 2,2
>Factors are: 1,100000,2,50000,4,25000,5,20000,8,12500,10,10000,16,6250,20,5000,25,4000,32,3125,40,2500,50,2000,80,1250,100,1000,125,800,160,625,200,500,250,400,\b\s
The prime factorization is: 2,2,2,2,2,5,5,5,5,5
>

=== primes, one and zero
args: /Q
stdin:
FACTOR 13
FACTOR 1
FACTOR 2147483647
FACTOR 0
FACTOR
stdout:
>Factors are: 1,13,\b\s
This is a prime number.
>Factors are: 1,1,\b\s
This is a prime number.
>Factors are: 1,2147483647,\b\s
This is a prime number.
>The factors of zero are zero and anything!
>The factors of zero are zero and anything!
>

=== a large composite with a prime cofactor above the square root
args: /Q
stdin:
FACTOR 2147483646
FACTOR 65537*2
stdout:
\~>Factors are: 1,2147483646,2,1073741823,3,715827882,.*,42966,49981,\x08\s
The prime factorization is: 2,3,3,7,11,31,151,331
>Factors are: 1,131074,2,65537,\b\s
The prime factorization is: 2,65537
>

=== a negative integer is factored by its magnitude, with the sign stated
args: /Q
stdin:
FACTOR -12
FACTOR -2147483647-1
stdout:
>-12 is -1 times 12.
Factors are: 1,12,2,6,3,4,\b\s
The prime factorization is: 2,2,3
>-2147483648 is -1 times 2147483648.
\~Factors are: 1,2147483648,2,1073741824,.*,32768,65536,\x08\s
The prime factorization is: 2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2
>

=== non-integers, symbolic values and failing expressions
args: /Q
stdin:
FACTOR 4.0
FACTOR 1\2
FACTOR X
FACTOR 8/2
FACTOR (2
FACTOR 1/0
FACTOR 6 7
stdout:
>Non-integers are un-factorable.
>Non-integers are un-factorable.
>Non-integers are un-factorable.
>Non-integers are un-factorable.
>To use FACTOR type:
  FACTOR <integer value>
Unbalanced parenthesis.
>To use FACTOR type:
  FACTOR <integer value>
Computational error.
>Factors are: 1,6,2,3,\b\s
The prime factorization is: 2,3
>
