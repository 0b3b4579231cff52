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


# The slips of a wrong name, each operator on its own.
NAME_CASES = [
    ("member", "a sibling member, on any object of that name",
     "a = planner_.State.ProgramFolder; b = State.PlanFolder;",
     {"a = planner_.State.PlanFolder; b = State.PlanFolder;",
      "a = planner_.State.ProgramFolder; b = State.ProgramFolder;"}),
    ("member", "a call only for a call with as many arguments",
     "p.Age1 = p.Age(); q = p.Name(1); r = p.Size();",
     {"p.Age1 = p.Size(); q = p.Name(1); r = p.Size();",
      "p.Age1 = p.Age(); q = p.Name(1); r = p.Age();"}),
    ("member", "through a pointer", "w->Show(); w->Hide();",
     {"w->Hide(); w->Hide();", "w->Show(); w->Show();"}),
    ("member", "objects of other names do not mix", "x = a.Left; y = b.Top;", set()),
    ("local", "parameters and a local, each once declared",
     "int f(int age1, int age2) { int sum = age1; return sum + age2; }",
     {"int f(int age1, int age2) { int sum = age2; return sum + age2; }",
      "int f(int age1, int age2) { int sum = age1; return age1 + age2; }",
      "int f(int age1, int age2) { int sum = age1; return age2 + age2; }",
      "int f(int age1, int age2) { int sum = age1; return sum + age1; }",
      "int f(int age1, int age2) { int sum = age1; return sum + sum; }"}),
    ("local", "not for a local of another declared type; auto goes with any",
     "void f(const std::string& folder, int count) { auto name = Name(); Open(folder); "
     "Wait(count); }",
     {"void f(const std::string& folder, int count) { auto name = Name(); Open(name); "
      "Wait(count); }",
      "void f(const std::string& folder, int count) { auto name = Name(); Open(folder); "
      "Wait(name); }"}),
    ("local", "only where the other is in scope",
     "void f(int a) { { int b = a; Use(b); } Use(a); int c = a; }",
     {"void f(int a) { { int b = a; Use(a); } Use(a); int c = a; }"}),
    ("local", "a range-for's element from the loop's body on; members are not locals",
     "void f(const Rows& rows, int n) { for (const auto& row : rows) Use(row.n, n); }",
     {"void f(const Rows& rows, int n) { for (const auto& row : rows) Use(rows.n, n); }",
      "void f(const Rows& rows, int n) { for (const auto& row : rows) Use(n.n, n); }",
      "void f(const Rows& rows, int n) { for (const auto& row : rows) Use(row.n, row); }"}),
    ("local", "a lambda's parameter within the lambda",
     "void f(int a) { auto g = [&](int b) { return a + b; }; }",
     {"void f(int a) { auto g = [&](int b) { return b + b; }; }",
      "void f(int a) { auto g = [&](int b) { return a + a; }; }"}),
]


class MutantsOfASource(unittest.TestCase):
    def test_cases(self):
        for name, source, expected in CASES:
            with self.subTest(name):
                made = {m.apply(source) for m in mutants_of("f.cpp", source)}
                self.assertEqual(made, expected)

    def test_wrong_names(self):
        for operator, name, source, expected in NAME_CASES:
            with self.subTest(name):
                made = {m.apply(source) for m in mutants_of("f.cpp", source, None, (operator,))}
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
