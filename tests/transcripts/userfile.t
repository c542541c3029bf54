# The user's own definitions file: ~/.config/ombrelix/user.omx, or user.omx in
# ombrelix under $XDG_CONFIG_HOME, read after the start-up file as LOAD reads a file,
# its records counted as built in; --no-user and /N leave it out. LOAD and SAVE take
# "~/" as the home directory. The runner makes HOME the case's directory.

=== the file under HOME is read after the start-up snapshot and counts as built in
args: /Q
startup: ../../data/ombrelix.omx
file: .config/ombrelix/user.omx fixtures/user-own.omx
stdin:
2 SMOOT = METER
MYHEIGHT = SMOOT
TWICE(21)
LET MINE = 3
SAVE mine.omx
stdout:
>3.4036  METER
>1.0577  SMOOT
>42
>Assigned.
>Saving 'mine.omx'...
Done.
>
after: mine.omx

LET MINE = 3

=== the file read line by line after a start-up file, left out of SAVE and written by SAVE ALL
args: /Q
startup: fixtures/units-basic.omx
file: .config/ombrelix/user.omx fixtures/user-own.omx
stdin:
SAVE none.omx
SAVE ALL all.omx
stdout:
>Saving 'none.omx'...
Done.
>Saving 'all.omx'...
Done.
>
after: none.omx

after: all.omx

DIMENSION LENGTH
DIMENSION MASS
DIMENSION TIME
DIMENSION VELOCITY LENGTH PER TIME
DIMENSION FORCE LENGTH MASS PER TIME^2
UNIT METER 1 LENGTH
UNIT KILOGRAM 1 MASS
UNIT SECOND 1 TIME
UNIT INCH 0.0254 LENGTH
UNIT FOOT 0.3048 LENGTH
UNIT FEET 0.3048 LENGTH
UNIT MILE 1609.3440000000005 LENGTH
UNIT HOUR 3600 TIME
UNIT M 1 LENGTH
UNIT NEWTON 1 LENGTH MASS PER TIME^2
UNIT DYNE 1e-05 LENGTH MASS PER TIME^2
UNIT SMOOT 1.7018 LENGTH
LET MYHEIGHT = 1.8 LENGTH
DEFINE TWICE(X) = (2 * X)

=== without the file nothing is read or said, though its folder is there
args: -s
startup: fixtures/units-basic.omx
file: .config/ombrelix/other.omx fixtures/user-own.omx
stdin:
MYHEIGHT
stdout:
MYHEIGHT

=== XDG_CONFIG_HOME names the folder when it is an absolute path
args: /Q
startup: fixtures/units-basic.omx
env: XDG_CONFIG_HOME=$DIR/config
file: config/ombrelix/user.omx fixtures/user-own.omx
file: .config/ombrelix/user.omx fixtures/user-faulty.omx
stdin:
TWICE(2)
stdout:
>4
>

=== a relative XDG_CONFIG_HOME is not used, and the file under HOME is
args: /Q
startup: fixtures/units-basic.omx
env: XDG_CONFIG_HOME=config
file: config/ombrelix/user.omx fixtures/user-faulty.omx
file: .config/ombrelix/user.omx fixtures/user-own.omx
stdin:
TWICE(2)
stdout:
>4
>

=== a failing line shows its --> line as in LOAD, and the first LOAD that failed is named once
args: /Q
startup: fixtures/units-basic.omx
file: .config/ombrelix/user.omx fixtures/user-faulty.omx
stdin:
AFTER
1 SMOOT =
stdout:
--> PLUS 1
Can't open nothere.omx
>1
>1.7018 METER
>

=== a user file that is no regular file is named, and the run goes on
args: -s
startup: fixtures/units-basic.omx
file: .config/ombrelix/user.omx/inside fixtures/user-own.omx
stdin:
2+3
stdout:
5
stderr:
\~Can't open /.*/\.config/ombrelix/user\.omx

=== --no-user and /N leave the file out, before or after the other switches
args: --no-user /Q MYHEIGHT
startup: fixtures/units-basic.omx
file: .config/ombrelix/user.omx fixtures/user-own.omx
stdout:
MYHEIGHT

=== /N after /Q
args: /q /n MYHEIGHT
startup: fixtures/units-basic.omx
file: .config/ombrelix/user.omx fixtures/user-own.omx
stdout:
MYHEIGHT

=== --no-user after --script
args: --script --no-user
startup: fixtures/units-basic.omx
file: .config/ombrelix/user.omx fixtures/user-own.omx
stdin:
MYHEIGHT
stdout:
MYHEIGHT

=== the file is read before the line of the command line
args: -s TWICE(2)
startup: fixtures/units-basic.omx
file: .config/ombrelix/user.omx fixtures/user-own.omx
stdout:
4

=== LOAD and SAVE take ~/ as the home directory, also on the command line
args: /Q "SAVE ~/saved.omx"
startup: fixtures/units-basic.omx
file: .config/ombrelix/user.omx fixtures/user-own.omx
stdout:
Saving '~/saved.omx'...
Done.
after: saved.omx

status: 0

=== LOAD ~/ reads from the home directory, and a missing file is named with its full path
args: /Q
startup: fixtures/units-basic.omx
file: defs.omx fixtures/user-own.omx
stdin:
LOAD ~/defs.omx
TWICE(3)
LOAD ~/missing.omx
LOAD ~missing.omx
stdout:
>Done.
>6
\~>Can't open /.*/missing\.omx
>Can't open ~missing.omx
>

=== without HOME there is no user file, and ~/ stays as it is
args: /Q
startup: fixtures/units-basic.omx
env: HOME
stdin:
LOAD ~/defs.omx
stdout:
>Can't open ~/defs.omx
>
