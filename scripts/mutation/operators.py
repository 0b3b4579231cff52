"""The mutants of one source file: each is one small edit of its text."""

from dataclasses import dataclass
import re

from .names import local_changes, member_changes
from .tokens import KEYWORDS, VALUE_WORDS, Token, tokenize


@dataclass(frozen=True)
class Mutant:
    path: str  # relative to the repository
    line: int
    start: int  # the span of the source it replaces
    end: int
    replacement: str
    operator: str
    original: str  # for the report: what stood there, and what stands there now
    mutated: str

    def apply(self, source: str) -> str:
        return source[:self.start] + self.replacement + source[self.end:]

    def describe(self) -> str:
        return f"{self.path}:{self.line}: {self.original} -> {self.mutated}"


SWAPS = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "==", "&&": "||",
         "||": "&&", "+": "-", "-": "+", "+=": "-=", "-=": "+="}
OPERATOR_NAMES = {"<": "boundary", "<=": "boundary", ">": "boundary", ">=": "boundary",
                  "==": "equality", "!=": "equality", "&&": "logic", "||": "logic",
                  "+": "arithmetic", "-": "arithmetic", "+=": "arithmetic", "-=": "arithmetic"}
ALL_OPERATORS = ("boundary", "equality", "logic", "negation", "arithmetic", "constant",
                 "return", "call", "swap", "member", "local")

# After these a "+" or "-" is unary.
_UNARY_BEFORE = frozenset({"return", "case", "throw", "co_return", "sizeof", "else", "do"})
# A "(" after these does not open an argument list.
_NOT_CALLS = frozenset({"if", "while", "for", "switch", "catch", "sizeof", "alignof", "decltype",
                        "noexcept", "return", "throw", "static_assert", "requires", "co_return",
                        "case", "operator"})
# A statement that starts with these is no call.
_NOT_CALL_STATEMENTS = KEYWORDS - {"this"} | {"Q_OBJECT", "Q_UNUSED"}


def mutants_of(path: str, source: str, lines: set[int] | None = None,
               operators: tuple[str, ...] = ALL_OPERATORS) -> list[Mutant]:
    tokens = tokenize(source)
    pairs = _bracket_pairs(tokens)
    found = [m for k in range(len(tokens)) for m in _token_mutants(path, source, tokens, k)]
    found += _call_removals(path, source, tokens, pairs)
    found += _swaps(path, source, tokens, pairs)
    for operator, changes in (("member", member_changes), ("local", local_changes)):
        if operator in operators:
            found += [_edit(path, source, tokens[c.token].start, tokens[c.token].end,
                            c.replacement, operator, tokens[c.token].line)
                      for c in changes(tokens, pairs)]
    wanted = set(operators)
    found = [m for m in found
             if m.operator in wanted and (lines is None or _touches(m, source, lines))]
    found.sort(key=lambda m: (m.start, m.end, m.replacement))
    return found


def _touches(m: Mutant, source: str, lines: set[int]) -> bool:
    last = m.line + source.count("\n", m.start, m.end)
    return any(n in lines for n in range(m.line, last + 1))


def _bracket_pairs(tokens: list[Token]) -> dict[int, int]:
    """Matching (), [] and {} both ways, by token index."""
    pairs: dict[int, int] = {}
    stack: list[int] = []
    for k, t in enumerate(tokens):
        if t.text in ("(", "[", "{"):
            stack.append(k)
        elif t.text in (")", "]", "}") and stack:
            o = stack.pop()
            pairs[o], pairs[k] = k, o
    return pairs


def _is_operand_end(t: Token) -> bool:
    if t.kind in ("number", "string", "char"):
        return True
    if t.kind == "ident":
        return t.text not in KEYWORDS or t.text == "this"
    return t.text in (")", "]")


def _edit(path, source, start, end, replacement, operator, line) -> Mutant:
    """The mutant with the text of the lines it changes, before and after."""
    line_start = source.rfind("\n", 0, start) + 1
    line_end = source.find("\n", end)
    line_end = len(source) if line_end < 0 else line_end
    before = source[line_start:line_end]
    after = source[line_start:start] + replacement + source[end:line_end]
    return Mutant(path, line, start, end, replacement, operator, _squeeze(before), _squeeze(after))


def _squeeze(text: str, limit: int = 160) -> str:
    text = re.sub(r"\s+", " ", text).strip()
    return text if len(text) <= limit else text[:limit - 3] + "..."


def _token_mutants(path, source, tokens, k):
    t = tokens[k]
    prev = tokens[k - 1] if k else None
    nxt = tokens[k + 1] if k + 1 < len(tokens) else None
    if t.kind == "punct" and t.text in SWAPS and not t.template:
        if t.text in ("+", "-") and not (prev and _is_operand_end(prev)
                                         and prev.text not in _UNARY_BEFORE):
            return
        if t.text in ("&&",) and prev and nxt and _looks_like_reference(prev, nxt):
            return
        if t.text in ("<", ">") and prev and prev.text == "operator":
            return
        yield _edit(path, source, t.start, t.end, SWAPS[t.text], OPERATOR_NAMES[t.text], t.line)
    elif t.text == "!" and nxt is not None:
        yield _edit(path, source, t.start, t.end, "", "negation", t.line)
    elif t.kind == "number" and re.fullmatch(r"\d+[uUlL]*", t.text):
        digits = re.match(r"\d+", t.text).group(0)
        suffix = t.text[len(digits):]
        if len(digits) > 1 and digits.startswith("0"):
            return  # octal: rare, and not worth a special case
        value = int(digits)
        yield _edit(path, source, t.start, t.end, f"{value + 1}{suffix}", "constant", t.line)
        if value > 0:
            yield _edit(path, source, t.start, t.end, f"{value - 1}{suffix}", "constant", t.line)
    elif t.text in ("true", "false") and prev and prev.text == "return" and nxt and nxt.text == ";":
        flipped = "false" if t.text == "true" else "true"
        yield _edit(path, source, t.start, t.end, flipped, "return", t.line)


def _looks_like_reference(prev: Token, nxt: Token) -> bool:
    # "auto&& x", "T&& x", "Foo&&)" and "&&," are declarations, not a logical and.
    return prev.text in ("auto", "const", ">") or nxt.text in (")", ",", "...", "=")


def _statement_starts(tokens: list[Token], pairs: dict[int, int]) -> list[int]:
    starts = []
    for k in range(1, len(tokens)):
        p = tokens[k - 1]
        if p.text in (";", "{", "}") or p.text == "else":
            starts.append(k)
        elif p.text == ")" and (k - 1) in pairs:
            opener = pairs[k - 1]
            if opener > 0 and tokens[opener - 1].text in ("if", "while", "for"):
                starts.append(k)
        elif p.text == ":" and k >= 2 and tokens[k - 2].text in ("default", "public", "private",
                                                                  "protected"):
            starts.append(k)
    return starts


def _call_removals(path, source, tokens, pairs):
    for k in _statement_starts(tokens, pairs):
        t = tokens[k]
        if t.kind != "ident" or t.text in _NOT_CALL_STATEMENTS:
            continue
        end = _call_statement_end(tokens, k, pairs)
        if end is None:
            continue
        yield _edit(path, source, t.start, tokens[end].start, "", "call", t.line)


def _call_statement_end(tokens, k, pairs):
    """The index of the ";" that ends a statement made of one call expression
    (name, member access and call brackets only), or None."""
    j = k
    called = False
    expect_name = True
    while j < len(tokens):
        t = tokens[j]
        if expect_name:
            if t.kind != "ident" or t.text in KEYWORDS and t.text != "this":
                return None
            expect_name = False
            called = False
        elif t.text in ("::", ".", "->"):
            expect_name = True
        elif t.text == "(" and j in pairs:
            j = pairs[j]
            called = True
        elif t.text == "[" and j in pairs:
            j = pairs[j]
            called = False
        elif t.text == ";":
            return j if called else None
        else:
            return None
        j += 1
    return None


def _swaps(path, source, tokens, pairs):
    for k, t in enumerate(tokens):
        if t.text not in ("(", "{") or k not in pairs:
            continue
        prev = tokens[k - 1] if k else None
        if t.text == "(":
            if prev is None or not (_is_operand_end(prev) or prev.template):
                continue
            if prev.kind == "ident" and prev.text in _NOT_CALLS or _declares_function(tokens, k):
                continue
        args = _top_level_args(tokens, pairs, k, pairs[k])
        if args is None or len(args) < 2 or any(_declares(tokens, a, b) for a, b in args):
            continue
        for (a1, b1), (a2, b2) in zip(args, args[1:]):
            first = source[tokens[a1].start:tokens[b1].end]
            second = source[tokens[a2].start:tokens[b2].end]
            if first == second:
                continue
            start, end = tokens[a1].start, tokens[b2].end
            between = source[tokens[b1].end:tokens[a2].start]
            yield _edit(path, source, start, end, second + between + first, "swap",
                        tokens[a1].line)


def _top_level_args(tokens, pairs, open_k, close_k):
    """The token spans (first, last) of the comma-separated entries between two brackets; None
    where a ";" shows a block rather than a list."""
    args = []
    first = open_k + 1
    j = open_k + 1
    angle = 0
    while j < close_k:
        t = tokens[j]
        if t.text in ("(", "[", "{") and j in pairs:
            j = pairs[j]
        elif t.template and t.text == "<":
            angle += 1
        elif t.template and t.text in (">", ">>"):
            angle -= len(t.text)
        elif t.text == ";":
            return None
        elif t.text == "," and angle <= 0:
            if j == first:
                return None
            args.append((first, j - 1))
            first = j + 1
        j += 1
    if first < close_k:
        args.append((first, close_k - 1))
    return args


# Words before a name that make "word name(" a call or a construction, not a declaration.
_BEFORE_CALLED_NAME = frozenset({"return", "throw", "else", "case", "new", "co_return",
                                 "co_await", "delete", "do"})


def _declares_function(tokens, k):
    """True for the parameter list of "Type name(", "Type& name(" and "Type* name(": swapping
    parameters only renames them, or breaks the build."""
    if k < 2 or tokens[k - 1].kind != "ident":
        return False
    before = tokens[k - 2]
    if before.kind == "ident":
        return before.text not in _BEFORE_CALLED_NAME
    if before.text in ("&", "*", "&&") and k >= 3:
        return tokens[k - 3].kind == "ident" or tokens[k - 3].template
    return before.template and before.text == ">"


def _declares(tokens, a, b):
    """True where an entry holds two names side by side ("int x", "const Foo&"): a parameter or
    a declaration, not an argument."""
    for j in range(a, b):
        x, y = tokens[j], tokens[j + 1]
        if (x.kind == "ident" and y.kind == "ident" and x.text not in VALUE_WORDS
                and y.text not in VALUE_WORDS and x.text not in ("return", "new", "co_await")):
            return True
    return False
