#!/usr/bin/env bash
# Writes docs/units.md from the start-up file data/ombrelix.omx; with --check, only
# compares and fails (showing the difference) when docs/units.md is out of date.
# Comment lines ";choice WORD: why" and ";omit WORD: why" of the file make the tables of
# ambiguous words and of names left out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
omx=$root/data/ombrelix.omx
doc=$root/docs/units.md

generate() {
  awk '
    function fail(msg) { printf "unitsdoc: %s:%d: %s\n", FILENAME, FNR, msg > "/dev/stderr"; failed = 1; exit 1 }
    function trim(s) { sub(/^[ \t\r]+/, "", s); sub(/[ \t\r]+$/, "", s); return s }
    # The plural rules of the calculator, so that the file may use plural words.
    function singular(w,   n) {
      n = length(w)
      if (n >= 6 && substr(w, n - 5) == "INCHES") return substr(w, 1, n - 2)
      if (n >= 4 && substr(w, n - 2) == "IES" && !(n >= 8 && substr(w, n - 7) == "CALORIES")) return substr(w, 1, n - 3) "Y"
      if (n >= 2 && substr(w, n) == "S" && substr(w, n - 1, 1) != "S") return substr(w, 1, n - 1)
      return w
    }
    function unitof(w,   s, i) {
      s = singular(w)
      for (i = 1; i <= nunits; i++) if (uname[i] == w || uname[i] == s) return i
      return 0
    }
    # Reads a unit expression into expval (value in base units) and expvec[1..ndims].
    function readexpr(text,   n, t, i, j, w, e, side, caret, k) {
      expval = 1; side = 1
      for (j = 1; j <= ndims; j++) expvec[j] = 0
      n = split(text, t, " ")
      for (i = 1; i <= n; i++) {
        w = t[i]; e = 1
        if (substr(w, 1, 3) == "PER") { side = -side; continue }
        caret = index(w, "^")
        if (caret) { e = substr(w, caret + 1) + 0; w = substr(w, 1, caret - 1) }
        if (w in dimslot) { expvec[dimslot[w]] += side * e; continue }
        if (w in dimid) { for (j = 1; j <= ndims; j++) expvec[j] += side * e * dvec[dimid[w], j]; continue }
        k = unitof(w)
        if (!k) fail("cannot read the word " w)
        expval *= uval[k] ^ (side * e)
        for (j = 1; j <= ndims; j++) expvec[j] += side * e * uvec[k, j]
      }
    }
    function key(   j, s) { s = ""; for (j = 1; j <= ndims; j++) s = s "," expvec[j]; return s }
    function power(e) { return e == 1 ? "" : "^" e }
    # The default unit text of expvec: the first unit of factor 1 with that vector,
    # else the base units of the slots, as the calculator shows it.
    function shown(   k) {
      k = key()
      return (k in named) ? named[k] : based()
    }
    function based() { return spell(baseunit) }
    function dimtext() { return spell(dname) }
    # The current vector in the given names: positive powers, then PER and the negative ones.
    function spell(names,   j, s, neg) {
      s = ""
      for (j = 1; j <= ndims; j++) if (expvec[j] > 0) s = s (s == "" ? "" : " ") names[j] power(expvec[j])
      neg = ""
      for (j = 1; j <= ndims; j++) if (expvec[j] < 0) neg = neg " " names[j] power(-expvec[j])
      if (neg != "") s = s (s == "" ? "" : " ") "PER" neg
      return s
    }
    function number(v) { return sprintf("%.10g", v) }
    function emit(s) { body = body s "\n" }
    function flushprose() {
      if (prose == "") return
      if (section == "Dimensions") dimprose = dimprose prose "\n\n"
      else if (section == "") intro = intro prose "\n\n"
      else emit(prose "\n")
      prose = ""
    }
    function table(head, rule) {
      if (intable != head) { flushprose(); emit(head); emit(rule); intable = head }
    }

    # ";choice WORD: text" or ";omit WORD: text": a row of one of the two closing tables.
    function note(kind,   rest, colon) {
      rest = trim(substr($0, length(kind) + 2))
      colon = index(rest, ":")
      if (!colon) fail("a ;" kind " line needs WORD: text")
      return sprintf("| %s | %s |\n", trim(substr(rest, 1, colon - 1)), trim(substr(rest, colon + 1)))
    }

    {
      if ($0 ~ /^;choice /) { choices = choices note("choice"); next }
      if ($0 ~ /^;omit /) { omits = omits note("omit"); next }
      line = $0
      comment = ""
      semi = index(line, ";")
      if (semi) { comment = trim(substr(line, semi + 1)); line = substr(line, 1, semi - 1) }
      line = trim(line)
      if (length($0) > 197) fail("line longer than 197 characters")
      if (line == "") {
        if (FNR == 1) next
        if (substr($0, 1, 2) == ";;") {
          flushprose(); if (intable != "") emit("")
          intable = ""; section = trim(substr($0, 3))
          if (section != "Dimensions") { emit("## " section); emit("") }
          next
        }
        if (semi && comment == "") flushprose()
        else if (semi) {
          if (intable != "") { emit(""); intable = "" }
          prose = prose (prose == "" ? "" : (comment ~ /^- / ? "\n" : " ")) comment
        } else flushprose()
        next
      }
      split(line, w, " ")
      cmd = toupper(w[1]); name = toupper(w[2])
      if (length(name) > 59) fail("name longer than 59 characters: " name)
      rest = line; sub(/^[^ \t]+[ \t]+[^ \t]+[ \t]*/, "", rest); rest = toupper(rest)
      if (cmd == "DIMENSION") {
        if (rest == "") {
          ndims++; dname[ndims] = name; dimslot[name] = ndims; order[++nd] = name; fund[name] = 1
        } else {
          readexpr(rest)
          ndrv++; dimid[name] = ndrv; order[++nd] = name
          for (j = 1; j <= ndims; j++) dvec[ndrv, j] = expvec[j]
        }
        next
      }
      if (cmd == "UNIT") {
        for (i = 1; i <= nunits; i++) if (uname[i] == name) fail("duplicate unit " name)
        if (name in scalezero) fail("unit named like a scale: " name)
        if (substr(name, 1, 3) == "PER") fail("a unit name may not begin with PER: " name)
        if ((name in dimslot) || (name in dimid)) fail("unit named like a dimension: " name)
        expr = rest; sub(/^[^ \t]+[ \t]*/, "", expr)
        if (expr == "") fail("missing unit expression for " name)
        readexpr(expr)
        nunits++; uname[nunits] = name; uval[nunits] = (w[3] + 0) * expval
        for (j = 1; j <= ndims; j++) uvec[nunits, j] = expvec[j]
        k = key()
        # Lines of the same value (to nine digits) in the same dimensions are one unit.
        same = sprintf("%.9g", uval[nunits]) "|" k
        if (!(same in counted)) { counted[same] = name; distinct[++ndistinct] = same }
        else repeats[same] = repeats[same] (repeats[same] == "" ? "" : ", ") name
        if (uval[nunits] == 1) {
          if (!(k in named)) named[k] = name
          for (j = 1; j <= ndims; j++) if (k == unitkey(j) && !(j in baseunit)) baseunit[j] = name
        }
        table("| Unit | Definition | Value in SI base units | Source |", "|---|---|---|---|")
        s = based()
        emit(sprintf("| %s | %s | %s | %s |", name, rest, number(uval[nunits]) (s == "" ? "" : " " s), comment))
        next
      }
      # SCALE NAME FACTOR expression OFFSET [SCALE]: x NAME is (x + OFFSET) degrees of
      # FACTOR times the expression above the zero of the other scale, or of absolute zero.
      if (cmd == "SCALE") {
        for (i = 1; i <= nunits; i++) if (uname[i] == name) fail("scale named like a unit: " name)
        if (name in scalezero) fail("duplicate scale " name)
        n = split(rest, t, " ")
        ref = ""
        if (n > 0 && t[n] !~ /^[-+]?[0-9.]/) { ref = t[n]; n-- }
        if (ref != "" && !(ref in scalezero)) fail("no scale " ref " to count from")
        if (n < 3 || t[n] !~ /^[-+]?[0-9.]/) fail("missing offset for " name)
        expr = ""
        for (i = 2; i < n; i++) expr = expr (expr == "" ? "" : " ") t[i]
        readexpr(expr)
        offset = t[n] + 0
        scalezero[name] = (ref == "" ? 0 : scalezero[ref]) + offset * (t[1] + 0) * expval
        table("| Scale | A reading x is | 0 on the scale in SI base units | Source |", "|---|---|---|---|")
        s = based()
        reading = offset == 0 ? "x" : sprintf("(x %s %s)", offset < 0 ? "-" : "+", number(offset < 0 ? -offset : offset))
        emit(sprintf("| %s | %s times %s above %s | %s | %s |", name, reading, t[1] " " expr,
                     ref == "" ? "absolute zero" : "0 " ref, number(scalezero[name]) (s == "" ? "" : " " s), comment))
        next
      }
      # SYMBOL [PREFIXED] symbol expression: a word read in its case.
      if (cmd == "SYMBOL") {
        n = split(line, t, " ")
        prefixed = toupper(t[2]) == "PREFIXED"
        sym = t[prefixed ? 3 : 2]
        expr = ""
        for (i = prefixed ? 4 : 3; i <= n; i++) expr = expr (expr == "" ? "" : " ") toupper(t[i])
        if (sym in symbols) fail("duplicate symbol " sym)
        symbols[sym] = 1
        readexpr(expr)
        table("| Symbol | Read as | Takes an SI prefix | Value in SI base units | Source |", "|---|---|---|---|---|")
        s = based()
        emit(sprintf("| %s | %s | %s | %s | %s |", sym, expr, prefixed ? "yes" : "no", number(expval) (s == "" ? "" : " " s), comment))
        next
      }
      if (cmd == "LET") {
        expr = line; sub(/^.*:=[ \t]*/, "", expr)
        split(expr, lit, " ")
        rest = toupper(expr); sub(/^[^ \t]+[ \t]*/, "", rest)
        readexpr(rest)
        table("| Constant | Value | Source |", "|---|---|---|")
        s = based()
        emit(sprintf("| %s | %s | %s |", name, number(lit[1] * expval) (s == "" ? "" : " " s), comment))
        next
      }
      fail("unknown command " cmd)
    }
    function unitkey(j,   i, s) { s = ""; for (i = 1; i <= ndims; i++) s = s "," (i == j ? 1 : 0); return s }
    END {
      if (failed) exit 1
      flushprose()
      print "# Dimensions and units of the start-up file"
      print ""
      print "This list is generated by `tools/unitsdoc.sh` from `data/ombrelix.omx`, the file every run"
      print "reads at start-up; `tools/unitsdoc.sh --check`, run by the tests, fails when it is out of date."
      print "Values are in SI base units to ten significant digits; the file holds the full figures."
      print ""
      printf "%s", intro
      print "## Dimensions"
      print ""
      printf "%s", dimprose
      print "| Dimension | In fundamental dimensions | Results shown as |"
      print "|---|---|---|"
      for (i = 1; i <= nd; i++) {
        name = order[i]
        for (j = 1; j <= ndims; j++) expvec[j] = (name in fund) ? (dimslot[name] == j) : dvec[dimid[name], j]
        printf "| %s | %s | %s |\n", name, (name in fund) ? "fundamental" : dimtext(), shown()
      }
      print ""
      printf "%s", body
      if (choices != "") {
        print ""
        print "## Readings of ambiguous words"
        print ""
        print "A word typed in capitals is read without its case, so a symbol such as MW can only mean one"
        print "thing. These are the choices, made for what engineers mean in practice; the other meaning has"
        print "a longer name, or the symbol typed in its case (mW, the milliwatt)."
        print ""
        print "| Word | Read as |"
        print "|---|---|"
        printf "%s", choices
      }
      if (omits != "") {
        print ""
        print "## Names left out"
        print ""
        print "| Name | Why |"
        print "|---|---|"
        printf "%s", omits
      }
      print ""
      print "## Counting the units"
      print ""
      printf "The %d UNIT lines name %d distinct units. Two lines name the same unit when their values in SI\n", nunits, ndistinct
      print "base units agree to nine significant digits in the same dimensions; the first of them counts,"
      print "and the later ones are plurals, symbols or other names of it. These units have more than one line:"
      print ""
      print "| Unit | Its other lines |"
      print "|---|---|"
      for (i = 1; i <= ndistinct; i++)
        if (distinct[i] in repeats) printf "| %s | %s |\n", counted[distinct[i]], repeats[distinct[i]]
    }
  ' "$omx"
}

if [ "${1:-}" = "--check" ]; then
  fresh=$(generate)
  if ! diff -u "$doc" <(printf '%s\n' "$fresh"); then
    echo "docs/units.md is out of date: run tools/unitsdoc.sh" >&2
    exit 1
  fi
else
  generate > "$doc.tmp"
  mv "$doc.tmp" "$doc"
fi
