# Switches come before the line, in any order: --help and -h print the usage and
# the main commands, --version the version, both with status 0 and without reading
# the start-up file; any other word of two hyphens and a letter is refused on
# standard error with status 2. Two hyphens before anything else are still an
# expression, and each switch is matched whole.

=== --help prints the usage and the main commands
args: --help
startup: none
stdout:
Usage: ombrelix [/Q] [/N] [expression]
       ombrelix --script | -s [--no-user] [--trust] [expression]
       ombrelix --help | -h | --version

A calculator for numbers with units of measure. Without an expression it
reads lines at the prompt '>'; with one it handles that line and ends.
The switches come before the expression, in any order.

  /Q             leave out the banner
  /N, --no-user  leave out your own definitions file,
                 ~/.config/ombrelix/user.omx (or in $XDG_CONFIG_HOME)
  -s, --script   for scripts: no banner or prompts, messages on standard
                 error, no questions, exit status 1 after a failed line
  --json         the same with one JSON object per input line
  -t, --terse    the same with only the value and its unit per input line
  --trust        let files read by LOAD run SYSTEM and SAVE
  -h, --help     show this text
  --version      show the version
  ?              show the usage line (as the first argument only)

Main commands (HELP at the prompt gives a summary of all):
  60 MPH = KM PER HOUR     a result in the unit asked for
  100 km/h = m/s           the same with symbols: case counts in a word
                           with a lower-case letter (mW milli, MW mega)
  LET X = expr             a variable; DEFINE F(X) = expr, a function
  ? unit                   the dimension of a unit and the units that fit
  SEARCH word              the names that contain the word, with their values
  LIST, DELETE X           the variables and functions; remove one
  SAVE file, LOAD file     write or read a definitions file
  QUIT                     end the program (so does Ctrl-D)

=== -h is --help, whatever follows
args: -h 2+3
startup: none
stdout:
Usage: ombrelix [/Q] [/N] [expression]
       ombrelix --script | -s [--no-user] [--trust] [expression]
       ombrelix --help | -h | --version

A calculator for numbers with units of measure. Without an expression it
reads lines at the prompt '>'; with one it handles that line and ends.
The switches come before the expression, in any order.

  /Q             leave out the banner
  /N, --no-user  leave out your own definitions file,
                 ~/.config/ombrelix/user.omx (or in $XDG_CONFIG_HOME)
  -s, --script   for scripts: no banner or prompts, messages on standard
                 error, no questions, exit status 1 after a failed line
  --json         the same with one JSON object per input line
  -t, --terse    the same with only the value and its unit per input line
  --trust        let files read by LOAD run SYSTEM and SAVE
  -h, --help     show this text
  --version      show the version
  ?              show the usage line (as the first argument only)

Main commands (HELP at the prompt gives a summary of all):
  60 MPH = KM PER HOUR     a result in the unit asked for
  100 km/h = m/s           the same with symbols: case counts in a word
                           with a lower-case letter (mW milli, MW mega)
  LET X = expr             a variable; DEFINE F(X) = expr, a function
  ? unit                   the dimension of a unit and the units that fit
  SEARCH word              the names that contain the word, with their values
  LIST, DELETE X           the variables and functions; remove one
  SAVE file, LOAD file     write or read a definitions file
  QUIT                     end the program (so does Ctrl-D)

=== --version prints the version, whatever follows
args: --version 2+3
startup: none
stdout:
Ombrelix 2.4

=== an unknown switch is refused before anything runs
args: --frobnicate 2+3
startup: none
stderr:
ombrelix: unknown switch --frobnicate (see ombrelix --help)
status: 2

=== switches of two hyphens are written in lower case
args: --HELP
startup: none
stderr:
ombrelix: unknown switch --HELP (see ombrelix --help)
status: 2

=== -H is no switch but an expression
args: -H
stdout:
(- H)

=== two hyphens before a number are double negation, as before
args: --5
stdout:
5

=== a switch after the line's first word is line text
args: 2 --help
stdout:
(2 - (- HELP))
