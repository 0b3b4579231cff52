"""The mutants made of short sources, each written out by hand.
Run: python3 -m unittest discover -s scripts -p 'test_*.py'"""

import unittest

from mutation.operators import mutants_of
from mutation.selection import test_programs

CASES = [
    ("a comparison's boundary", "bool f() { return a < b; }",
     {"bool f() { return a <= b; }"}),
    ("boundaries both ways", "x = a >= b;", {"x = a > b;"}),
    ("equality", "if (a == b) g(); else h();",
     {"if (a != b) g(); else h();", "if (a == b) ; else h();", "if (a == b) g(); else ;"}),
    ("logic", "y = a && b || c;", {"y = a || b || c;", "y = a && b && c;"}),
    ("a negation dropped", "y = !done;", {"y = done;"}),
    ("binary plus and minus, never a sign", "y = -a + b - 1;",
     {"y = -a - b - 1;", "y = -a + b + 1;", "y = -a + b - 2;", "y = -a + b - 0;"}),
    ("a constant: zero goes up only", "int n = 0;", {"int n = 1;"}),
    ("a constant keeps its suffix", "long n = 7L;", {"long n = 8L;", "long n = 6L;"}),
    ("floating constants stay", "double d = 1.5;", set()),
    ("a returned truth flipped", "bool f() { return true; }", {"bool f() { return false; }"}),
    ("a call statement removed", "void f() { Save(p); }",
     {"void f() { ; }"}),
    ("a member call after if, removed", "if (ok) w.Show();", {"if (ok) ;"}),
    ("a call whose value is kept is not a statement to remove", "int y = f(x);", set()),
    ("neighbouring arguments swapped, equal ones left", "z = f(a, b, b);", {"z = f(b, a, b);"}),
    ("initializer entries swapped", "int v[] = {1, 2};",
     {"int v[] = {2, 1};", "int v[] = {2, 2};", "int v[] = {0, 2};", "int v[] = {1, 3};",
      "int v[] = {1, 1};"}),
    ("a parameter list is no argument list", "void f(int a, Foo& b) {}", set()),
    ("a declared function's parameters are not swapped", "Foo Make(a, b);", set()),
    ("comments, strings and characters", "// a < b\ns = \"a < b\"; /* a && b */ c = '!';",
     set()),
    ("raw strings", 's = R"x(a < b)x";', set()),
    ("preprocessor lines and includes", "#include <vector>\n#define SUM(a, b) (a + b)\n",
     set()),
    ("arrows, increments and shifts", "p->x++; --i; o << v >> w;", set()),
    ("a template's angle brackets", "std::vector<int> v; auto n = static_cast<Int64>(x);",
     set()),
    ("nested templates closed by >>", "std::map<int, std::vector<int>> m;", set()),
    ("a forwarding reference", "for (auto&& x : xs) {}", set()),
]


class MutantsOfASource(unittest.TestCase):
    def test_cases(self):
        for name, source, expected in CASES:
            with self.subTest(name):
                made = {m.apply(source) for m in mutants_of("f.cpp", source)}
                self.assertEqual(made, expected)

    def test_only_the_lines_asked_for(self):
        source = "a = 1;\nb = c < d;\n"
        made = {m.apply(source) for m in mutants_of("f.cpp", source, lines={2})}
        self.assertEqual(made, {"a = 1;\nb = c <= d;\n"})

    def test_the_report_line_names_file_line_and_the_lines_changed(self):
        rows = [
            ("boundary", "x = 1;\nif (a < b) g();\n",
             "planner/f.cpp:2: if (a < b) g(); -> if (a <= b) g();"),
            ("swap", "x = 1;\nif (ok) Move(recorded,\n             name);\n",
             "planner/f.cpp:2: if (ok) Move(recorded, name); -> if (ok) Move(name, recorded);"),
            ("call", "x = 1;\nif (ok) w.Show();\n", "planner/f.cpp:2: if (ok) w.Show(); -> if (ok) ;"),
        ]
        for operator, source, expected in rows:
            with self.subTest(operator):
                [m] = mutants_of("planner/f.cpp", source, None, (operator,))
                self.assertEqual(m.describe(), expected)


class TestProgramsOfAFile(unittest.TestCase):
    PROGRAMS = ["test_engine", "test_pages", "test_qt", "test_qtgfx", "test_rtl", "test_setup"]

    def test_mirrored_folders(self):
        rows = [
            ("planner/engine/home.cpp", ["test_engine"]),
            ("planner/pages/data/assets_page.cpp", ["test_pages"]),
            ("platform/rtl/rounding.hpp", ["test_rtl"]),
            ("platform/qt/gfx/qt_canvas.cpp", ["test_qtgfx"]),
            ("platform/qt/dialogs.cpp", ["test_qt"]),
            ("setup/install_form.cpp", ["test_setup", "test_qt"]),
            ("common/settings_key.hpp", self.PROGRAMS),
        ]
        for path, expected in rows:
            with self.subTest(path):
                self.assertEqual(test_programs(path, self.PROGRAMS), expected)


if __name__ == "__main__":
    unittest.main()
