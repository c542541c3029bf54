# Output for programs: --json gives one JSON object per input line, --terse
# (-t) only the value and its unit; either way one line of standard output
# for every line of input, whatever the line did.

=== json: one object per line, failing lines and commands among them
args: -s --json
startup: ../../data/ombrelix.omx
stdin:
60 MPH = KM PER HOUR
foo bar ++
LET X = 5
X * 3
5\\6

70 IN = FT; IN
2 METER + 3 SECOND
100 km/h = m/s
MILES
3 FEET = SECONDS
LET Y = X + 1
stdout:
{"input":"60 MPH = KM PER HOUR","status":"ok","kind":"dimensioned","value":96.56064000000003,"number":"96.5606","unit":"KM PER HOUR","dims":{"LENGTH":1,"TIME":-1},"text":"96.5606  KM PER HOUR\\n","error":null,"warnings":"","notes":[]}
{"input":"foo bar ++","status":"failed","kind":"error","value":null,"number":null,"unit":"","dims":{},"text":"","error":{"code":3,"message":"Syntax error.\\n--> BAR ++\\n"},"warnings":"","notes":[]}
{"input":"LET X = 5","status":"ok","kind":"message","value":null,"number":"","unit":"","dims":{},"text":"Assigned.\\n","error":null,"warnings":"","notes":[]}
{"input":"X * 3","status":"ok","kind":"number","value":15.0,"number":"15","unit":"","dims":{},"text":"15\\n","error":null,"warnings":"","notes":[]}
{"input":"5\\\\6","status":"ok","kind":"fraction","value":0.8333333333333334,"number":"5\\\\6","unit":"","dims":{},"text":"5\\\\6\\n","error":null,"warnings":"","notes":[]}
{"input":"","status":"ok","kind":"none","value":null,"number":"","unit":"","dims":{},"text":"","error":null,"warnings":"","notes":[]}
{"input":"70 IN = FT; IN","status":"ok","kind":"dimensioned","value":5.833333333333333,"number":"5.83333","unit":"FT","dims":{"LENGTH":1},"text":"5 FT 10 IN\\n","error":null,"warnings":"","notes":[]}
{"input":"2 METER + 3 SECOND","status":"ok","kind":"real","value":5.0,"number":"5","unit":"","dims":{},"text":"5 \\n","error":null,"warnings":"Adding unlike dimensions!\\n","notes":[]}
{"input":"100 km/h = m/s","status":"ok","kind":"dimensioned","value":27.77777777777778,"number":"27.7778","unit":"m/s","dims":{"LENGTH":1,"TIME":-1},"text":"27.7778  m/s\\n","error":null,"warnings":"","notes":[]}
{"input":"MILES","status":"ok","kind":"formula","value":null,"number":"","unit":"","dims":{},"text":"MILES\\n","error":null,"warnings":"","notes":["Note: MILES is a unit, read here as a name: a unit is read after a number, as in 1 MILES."]}
{"input":"3 FEET = SECONDS","status":"failed","kind":"error","value":null,"number":null,"unit":"","dims":{},"text":"","error":{"code":-1,"message":"LENGTH DIMENSION INCOMPATIBILITY.\\nTIME DIMENSION INCOMPATIBILITY.\\n"},"warnings":"","notes":[]}
{"input":"LET Y = X + 1","status":"ok","kind":"message","value":null,"number":"","unit":"","dims":{},"text":"Assigned.\\n","error":null,"warnings":"","notes":[]}
status: 1

=== terse: the value and its unit, an empty line for a line without one
args: -t
startup: ../../data/ombrelix.omx
stdin:
60 MPH = KM PER HOUR
foo bar ++
LET X = 5
X * 3
5\\6

70 IN = FT; IN
2 METER + 3 SECOND
100 km/h = m/s
MILES
3 FEET = SECONDS
LET Y = X + 1
stdout:
96.5606 KM PER HOUR


15
5\\6

5 FT 10 IN
5
27.7778 m/s
MILES


stderr:
Syntax error.
--> BAR ++
Adding unlike dimensions!
Note: MILES is a unit, read here as a name: a unit is read after a number, as in 1 MILES.
LENGTH DIMENSION INCOMPATIBILITY.
TIME DIMENSION INCOMPATIBILITY.
status: 1

=== json: a line too long is one failed answer, QUIT the last
args: --json
stdin:
1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1
QUIT
2+2
stdout:
{"input":"1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1","status":"failed","kind":"error","value":null,"number":null,"unit":"","dims":{},"text":"","error":{"code":-1,"message":"Line too long: 401 characters, where 319 fit. Nothing of it was done.\n"},"warnings":"","notes":[]}
{"input":"QUIT","status":"quit","kind":"none","value":null,"number":"","unit":"","dims":{},"text":"","error":null,"warnings":"","notes":[]}
status: 1

=== the expression after the switches is the one line
args: -t -s 6 FEET
startup: fixtures/units-basic.omx
stdout:
1.8288 METER
status: 0

=== json for the expression after the switches
args: --json -s 2 + 3
stdout:
{"input":"2 + 3","status":"ok","kind":"number","value":5.0,"number":"5","unit":"","dims":{},"text":"5\n","error":null,"warnings":"","notes":[]}
status: 0
