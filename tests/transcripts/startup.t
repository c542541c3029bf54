# Start-up: switches (first argument only, any case), usage text, joined
# arguments, banner, the start-up file read silently or reported missing with
# its full path, run-once with its exit status, and the end of input.

=== banner without arguments, then end of input
stdout:
Ombrelix Version 2.4, a calculator for numbers with units of measure.

Enter HELP for a very brief summary of commands.
>

=== arguments of blanks only join to an empty line: interactive, with banner
args: "   "
stdin:
2+3
stdout:
Ombrelix Version 2.4, a calculator for numbers with units of measure.

Enter HELP for a very brief summary of commands.
>5
>

=== /Q leaves out the banner; the start-up file is still read silently
args: /Q
startup: fixtures/shell-startup.omx
stdin:
LIST
SQ(3)
stdout:
>PREVIOUS = <NULL>\s
A = 2
SQ(X) = (X * X)
>9
>

=== /q in lower case, with blank arguments after it
args: /q "  "
stdin:
1+1
stdout:
>2
>

=== /Q after other text is part of the line
args: 2 /Q
stdout:
(2 / Q)

=== -q is not the switch
args: -q 2+3
stdout:
Syntax error.
--> 2+3
status: 1

=== a switch is matched whole: /QUIET is line text
args: /QUIET 2+3
stdout:
Syntax error.
--> 2+3
status: 1

=== a question mark before other text is the ? command, not the usage
args: ?5
stdout:
No dimension.

status: 0

=== /Q twice: the second is a switch too
args: /Q /q 2+3
stdout:
5

=== usage with ?
args: ?
startup: none
stdout:
Usage: ombrelix [/Q] [expression]\x0a
=== usage with /?, whatever follows
args: /? 2+3
startup: none
stdout:
Usage: ombrelix [/Q] [expression]\x0a
=== usage with -?
args: -? /Q
startup: none
stdout:
Usage: ombrelix [/Q] [expression]\x0a
=== after /q a question mark is the ? command, run once
args: /q ?
stdout:
Dimensions:

Units:\x0a
=== a question mark after other text is line text
args: 2+3 ?
stdout:
Syntax error.
--> ?
status: 1

=== separate arguments are joined with blanks
args: 2 + 3
stdout:
5

=== one argument
args: /Q 2*3
stdout:
6

=== run-once uses the start-up file
args: SQ(A)
startup: fixtures/shell-startup.omx
stdout:
4

=== run-once error gives status 1
args: 1\0
stdout:
Computational error.
--> 1\0
status: 1

=== run-once usage error gives status 1
args: LET
stdout:
Error: missing '='. To use LET type:
  LET <variable name> = <expression>
or
  LET <variable name> := <expression>
status: 1

=== run-once command that refuses gives status 1
args: DELETE NOSUCH
stdout:
No user-defined variable 'NOSUCH'.
status: 1

=== run-once reads no prompt lines
args: 7
stdin:
8
stdout:
7

=== joined arguments longer than 319 characters are refused whole
args: 1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1
stdout:
Line too long: 445 characters, where 319 fit. Nothing of it was done.
status: 1

=== missing start-up file, interactive
args: /Q
startup: none
stdin:
1
stdout:
\~Can't open /.*/ombrelix\.omx
>1
>

=== missing start-up file, with banner
startup: none
stdout:
Ombrelix Version 2.4, a calculator for numbers with units of measure.

Enter HELP for a very brief summary of commands.
\~Can't open /.*/ombrelix\.omx
>

=== missing start-up file, run-once
args: 4
startup: none
stdout:
\~Can't open /.*/ombrelix\.omx
4

=== prompts for empty and blank lines
args: /Q
stdin:

\s\t\s
2
stdout:
>>>2
>

=== last line without a line end
args: /Q
stdin:
1
2+2\c
stdout:
>1
>4
>

=== a start-up file that cannot be read is reported like a missing one
args: /Q 1
startup: none
file: ombrelix.omx/F fixtures/shell-startup.omx
stdout:
\~Can't open /.*/ombrelix\.omx
1
