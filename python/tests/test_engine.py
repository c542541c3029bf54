# The Python module: typed results, errors raised on request, engines of
# their own, files and clones.
import os

import pytest

import ombrelix


@pytest.fixture(scope="module")
def engine():
    return ombrelix.Engine()


@pytest.mark.parametrize("line, kind, value, number, unit", [
    ("60 MPH = KM PER HOUR", ombrelix.Kind.DIMENSIONED, 96.56064, "96.5606", "KM PER HOUR"),
    ("100 km/h = m/s", ombrelix.Kind.DIMENSIONED, 27.777778, "27.7778", "m/s"),
    ("6 FEET", ombrelix.Kind.DIMENSIONED, 1.8288, "1.8288", "METER"),
    ("2 + 3", ombrelix.Kind.NUMBER, 5, "5", ""),
    ("1\\2 + 1\\3", ombrelix.Kind.FRACTION, 5 / 6, "5\\6", ""),
    ("SQRT(2)", ombrelix.Kind.REAL, 2 ** 0.5, "1.41421", ""),
])
def test_values_are_typed(engine, line, kind, value, number, unit):
    r = engine.line(line)
    assert r.status == ombrelix.Status.OK and r
    assert r.kind == kind
    assert r.value == pytest.approx(value)
    assert (r.number, r.unit) == (number, unit)
    assert r.text.startswith(number)


def test_dimensions_by_name(engine):
    assert engine.line("3 NEWTON").dims == {"LENGTH": 1, "MASS": 1, "TIME": -2}
    assert engine.line("2").dims == {}
    assert "LENGTH" in engine.dimensions


def test_failed_lines_come_back_or_are_raised(engine):
    r = engine.line("3 FEET = SECONDS")
    assert not r and r.kind == ombrelix.Kind.ERROR and r.error == -1
    assert "DIMENSION INCOMPATIBILITY" in r.message
    with pytest.raises(ombrelix.Error) as raised:
        engine.line("(1 + 2", raise_errors=True)
    assert raised.value.code == 2
    assert str(raised.value) == "Unbalanced parenthesis."
    assert raised.value.result.status == ombrelix.Status.FAILED
    strict = ombrelix.Engine(raise_errors=True)
    with pytest.raises(ombrelix.Error):
        strict.line("1" * 400)
    assert strict.line("1 + 1", raise_errors=False).number == "2"


def test_messages_notes_and_quit(engine):
    assert engine.line("LET X = 5").kind == ombrelix.Kind.MESSAGE
    r = engine.line("MILES")
    assert r.kind == ombrelix.Kind.FORMULA and r.notes and r.notes[0].startswith("Note: MILES is a unit")
    assert ombrelix.Engine().line("QUIT").status == ombrelix.Status.QUIT


def test_engines_and_clones_keep_apart(tmp_path):
    a = ombrelix.Engine()
    a.line("LET X = 4")
    b = a.clone()
    b.line("LET X = 9")
    assert (a.line("X").number, b.line("X").number) == ("4", "9")
    path = str(tmp_path / "saved.omx")
    assert a.save(path) == ombrelix.Status.OK
    c = ombrelix.Engine()
    assert c.load(path) == ombrelix.Status.OK and c.line("X").number == "4"
    confined = ombrelix.Engine(confined=True)
    assert confined.load(path) == ombrelix.Status.FAILED
    assert not confined.line("SYSTEM true")
    assert c.loadtext("UNIT BLORP 2 METER\n") == ombrelix.Status.OK
    assert c.line("3 BLORP").value == 6
    assert "BLORP" in c.completions("1 ", "BLO")


def test_a_start_up_file_of_ones_own(tmp_path):
    path = tmp_path / "mine.omx"
    path.write_text("DIMENSION LENGTH\nUNIT METER 1 LENGTH\nUNIT ROD 5.0292 METER\n")
    e = ombrelix.Engine(startup=str(path))
    assert e.dimensions == ["LENGTH"]
    assert e.line("2 ROD").shown == "10.0584 METER"
    assert e.line("1 MILE").kind == ombrelix.Kind.ERROR
