"""A small C++ tokenizer: enough to find operators, literals and brackets outside comments,
strings and preprocessor lines, and to tell a template's angle brackets from comparisons."""

from dataclasses import dataclass
import re

# Longest first, so that "<<=" is never read as "<" and "<=".
PUNCTUATORS = sorted(
    """<=> <<= >>= ... -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= :: .*
    ->* { } [ ] ( ) ; : , . ? ~ ! + - * / % ^ & | = < > #""".split(),
    key=len, reverse=True)

KEYWORDS = frozenset("""alignas alignof asm auto bool break case catch char char8_t char16_t
    char32_t class co_await co_return co_yield concept const consteval constexpr constinit
    const_cast continue decltype default delete do double dynamic_cast else enum explicit export
    extern float for friend goto if inline int long mutable namespace new noexcept operator
    private protected public register reinterpret_cast requires return short signed sizeof static
    static_assert static_cast struct switch template this thread_local throw try typedef typeid
    typename union unsigned using virtual void volatile wchar_t while""".split())

# Names that are values, not types, where two names side by side would mark a declaration.
VALUE_WORDS = frozenset({"true", "false", "nullptr", "this"})

_IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
_NUMBER = re.compile(r"(?:0[xX][0-9a-fA-F']+|0[bB][01']+|\d[\d']*(?:\.[\d']*)?|\.\d[\d']*)"
                     r"(?:[eEpP][+-]?\d+)?[A-Za-z_]*")
_RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^(\s]*)\(')
_PREFIXED_QUOTE = re.compile(r"(?:u8|u|U|L)?(['\"])")


@dataclass
class Token:
    kind: str  # "ident", "number", "string", "char", "punct"
    text: str
    start: int  # offset in the source
    end: int
    line: int  # 1-based
    template: bool = False  # an angle bracket of a template's argument list


def tokenize(source: str) -> list[Token]:
    tokens: list[Token] = []
    i, n, line = 0, len(source), 1
    at_line_start = True
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if source.startswith("//", i):
            i = _line_end(source, i)
            continue
        if source.startswith("/*", i):
            close = source.find("*/", i + 2)
            close = n if close < 0 else close + 2
            line += source.count("\n", i, close)
            i = close
            continue
        if c == "#" and at_line_start:
            # A preprocessor line, with its continuations: never mutated.
            j = i
            while True:
                j = _line_end(source, j)
                if j > i and source[j - 1] == "\\" and j < n:
                    j += 1
                    continue
                break
            line += source.count("\n", i, j)
            i = j
            continue
        at_line_start = False
        raw = _RAW_STRING.match(source, i)
        if raw:
            close = source.find(")" + raw.group(1) + '"', raw.end())
            close = n if close < 0 else close + len(raw.group(1)) + 2
            tokens.append(Token("string", source[i:close], i, close, line))
            line += source.count("\n", i, close)
            i = close
            continue
        quote = _PREFIXED_QUOTE.match(source, i)
        if quote and (quote.start(1) == i or not _IDENT.match(source, i).end() > quote.start(1)):
            j = quote.end()
            q = quote.group(1)
            while j < n and source[j] != q and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            j = min(j + 1, n)
            tokens.append(Token("string" if q == '"' else "char", source[i:j], i, j, line))
            i = j
            continue
        if c.isdigit() or (c == "." and i + 1 < n and source[i + 1].isdigit()):
            m = _NUMBER.match(source, i)
            tokens.append(Token("number", m.group(0), i, m.end(), line))
            i = m.end()
            continue
        m = _IDENT.match(source, i)
        if m:
            tokens.append(Token("ident", m.group(0), i, m.end(), line))
            i = m.end()
            continue
        for p in PUNCTUATORS:
            if source.startswith(p, i):
                tokens.append(Token("punct", p, i, i + len(p), line))
                i += len(p)
                break
        else:
            i += 1  # a character C++ has no use for outside strings: skip it
    _mark_templates(tokens)
    return tokens


def _line_end(source: str, i: int) -> int:
    j = source.find("\n", i)
    return len(source) if j < 0 else j


# Tokens that may stand between a template's angle brackets.
_TEMPLATE_INNER = frozenset({"::", ",", "*", "&", "&&", "(", ")", "[", "]", "...", "-", "+"})


def _mark_templates(tokens: list[Token]) -> None:
    """Marks "<" and ">" of template argument lists: a "<" after a name whose matching ">" follows
    with only names, numbers and type punctuation between them."""
    for k, tok in enumerate(tokens):
        if tok.text != "<" or tok.template or k == 0:
            continue
        before = tokens[k - 1]
        if before.kind != "ident" or (before.text in KEYWORDS and before.text != "template"
                                       and not before.text.endswith("_cast")):
            continue
        brackets = _matching_angles(tokens, k)
        if brackets:
            tok.template = True
            for b in brackets:
                tokens[b].template = True


def _matching_angles(tokens: list[Token], k: int) -> list[int]:
    stack = [k]
    opened: list[int] = []
    parens = 0
    j = k + 1
    while j < len(tokens):
        t = tokens[j]
        if t.kind in ("ident", "number", "string", "char"):
            pass
        elif t.text == "<" and tokens[j - 1].kind == "ident":
            stack.append(j)
            opened.append(j)
        elif t.text in (">", ">>"):
            for _ in range(len(t.text)):
                if not stack:
                    return []
                stack.pop()
            opened.append(j)
            if not stack:
                return opened
        elif t.text in ("(", "["):
            parens += 1
        elif t.text in (")", "]"):
            parens -= 1
            if parens < 0:
                return []
        elif t.text not in _TEMPLATE_INNER:
            return []
        j += 1
    return []
