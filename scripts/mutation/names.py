"""The places where a slip uses the wrong name: a member of an object where the file uses a
sibling member of it, a local variable where another local of the function is in scope."""

from dataclasses import dataclass

from .tokens import KEYWORDS, Token

# Keywords that name a type, so that "int x" and "auto& x" declare x.
TYPE_WORDS = frozenset("""auto bool char char8_t char16_t char32_t double float int long short
    signed unsigned wchar_t""".split())
# A "(" after these holds a declaration whose name lives in the statement that follows.
_DECLARING_PARENS = frozenset({"if", "for", "while", "switch", "catch"})
# Between a parameter list's ")" and the function's body.
_FUNCTION_QUALIFIERS = frozenset({"const", "noexcept", "override", "final", "mutable",
                                  "constexpr", "&", "&&"})


@dataclass(frozen=True)
class NameChange:
    token: int  # the index of the name's token
    replacement: str


def member_changes(tokens: list[Token], pairs: dict[int, int]) -> list[NameChange]:
    """Each member read or called after "." or "->", replaced by every other member the file
    reads on an object of the same name (State.PlanFolder for State.ProgramFolder), or calls
    on it with as many arguments."""
    uses: list[tuple[int, tuple]] = []
    siblings: dict[tuple, set[str]] = {}
    for k in range(1, len(tokens) - 1):
        if tokens[k].text not in (".", "->"):
            continue
        member = tokens[k + 1]
        if member.kind != "ident" or member.text in KEYWORDS:
            continue
        obj = _object_name(tokens, pairs, k - 1)
        after = k + 2
        if obj is None or after < len(tokens) and tokens[after].template:
            continue
        called = after < len(tokens) and tokens[after].text == "(" and after in pairs
        group = (obj, _argument_count(tokens, pairs, after) if called else None)
        uses.append((k + 1, group))
        siblings.setdefault(group, set()).add(member.text)
    return [NameChange(k, other) for k, group in uses
            for other in sorted(siblings[group] - {tokens[k].text})]


def _argument_count(tokens, pairs, open_k):
    return len(_entries(tokens, pairs, open_k, pairs[open_k]))


def _object_name(tokens, pairs, j):
    """The name of the object whose member follows token j: "State" in planner_.State.X,
    "Owner()" in Owner().X, "rows[]" in rows[i].X; None for any other expression."""
    t = tokens[j]
    if t.kind == "ident":
        return t.text if t.text not in KEYWORDS or t.text == "this" else None
    if t.text in (")", "]") and j in pairs and pairs[j] > 0:
        before = tokens[pairs[j] - 1]
        if before.kind == "ident" and before.text not in KEYWORDS:
            return before.text + ("()" if t.text == ")" else "[]")
    return None


@dataclass
class _Local:
    name: str
    type: str | None  # as declared, without const and references; None for auto
    visible: int  # the first token index it may be used at
    ends: int  # the token index that closes its scope


def local_changes(tokens: list[Token], pairs: dict[int, int]) -> list[NameChange]:
    """Each use of a local variable or parameter, replaced by every other local of the same
    function that is declared before it in a scope that holds it, unless both declare types
    and they differ (such a mutant would seldom compile)."""
    changes: list[NameChange] = []
    for body_open, params in _outer_functions(tokens, pairs):
        body_close = pairs[body_open]
        found = [(n, body_open, body_close) for n in params]
        found += _declarations(tokens, pairs, body_open, body_close)
        locals_ = [_Local(tokens[n].text, _declared_type(tokens, n), visible, ends)
                   for n, visible, ends in found]
        declared = {n for n, _, _ in found}
        for k in range(body_open + 1, body_close):
            if k in declared or not _plain_name(tokens, k):
                continue
            in_scope = [v for v in locals_ if v.visible <= k < v.ends]
            used = [v for v in in_scope if v.name == tokens[k].text]
            if not used:
                continue
            type_ = used[-1].type
            others = {v.name for v in in_scope if v.name != tokens[k].text
                      and (type_ is None or v.type is None or v.type == type_)}
            changes += [NameChange(k, other) for other in sorted(others)]
    return changes


_QUALIFIERS = frozenset({"const", "static", "constexpr", "volatile"})


def _declared_type(tokens, n):
    """The type written before a declared name, without const and "&": "std::string" for
    const std::string& path; None where it is auto or not written (int a, b: b)."""
    j = n - 1
    while j >= 0:
        t = tokens[j]
        if t.template and t.text in (">", ">>"):
            depth = 0
            while j >= 0:
                if tokens[j].template and tokens[j].text in (">", ">>"):
                    depth += len(tokens[j].text)
                elif tokens[j].template and tokens[j].text == "<":
                    depth -= 1
                j -= 1
                if depth <= 0:
                    break
        elif t.text in ("&", "*", "&&", "::") or t.kind == "ident" and (
                t.text not in KEYWORDS or t.text in TYPE_WORDS | _QUALIFIERS):
            j -= 1
        else:
            break
    words = [t.text for t in tokens[j + 1:n] if t.text not in _QUALIFIERS | {"&", "&&"}]
    return None if not words or "auto" in words else "".join(words)


def _plain_name(tokens, k):
    """A name on its own: not a member, not qualified, not a qualifier."""
    t = tokens[k]
    if t.kind != "ident" or t.text in KEYWORDS:
        return False
    if tokens[k - 1].text in (".", "->", "::"):
        return False
    return k + 1 >= len(tokens) or tokens[k + 1].text != "::"


def _outer_functions(tokens, pairs):
    """The bodies of functions not inside another function's body, by the index of their
    "{", each with the name tokens of its parameters; lambdas inside count as the function's."""
    found = []
    k = 0
    while k < len(tokens):
        t = tokens[k]
        if t.text == "(" and k in pairs and k > 0 and _names_function(tokens[k - 1]):
            body = _body_after(tokens, pairs, pairs[k])
            if body is not None:
                found.append((body, _parameters(tokens, pairs, k, pairs[k])))
                k = pairs[body] + 1
                continue
        k += 1
    return found


def _names_function(t: Token) -> bool:
    return t.kind == "ident" and t.text not in KEYWORDS and t.text not in _DECLARING_PARENS


def _body_after(tokens, pairs, close):
    """The "{" of the body that follows a parameter list's ")", past qualifiers, a trailing
    return type and a constructor's member initializers; None where no body follows."""
    j = close + 1
    while j < len(tokens) and tokens[j].text in _FUNCTION_QUALIFIERS:
        j += 1
        if j < len(tokens) and tokens[j].text == "(" and tokens[j - 1].text == "noexcept":
            j = pairs.get(j, j) + 1
    if j < len(tokens) and tokens[j].text == "->":
        j += 1
        while j < len(tokens) and (tokens[j].kind == "ident" or tokens[j].template
                                   or tokens[j].text in ("::", "&", "*", ",")):
            j += 1
    if j < len(tokens) and tokens[j].text == ":" and (j + 1 >= len(tokens)
                                                      or tokens[j + 1].text != ":"):
        j += 1
        while j + 1 < len(tokens) and tokens[j].kind == "ident" and tokens[j + 1].text in "({":
            j = pairs.get(j + 1, j) + 1
            if j < len(tokens) and tokens[j].text == ",":
                j += 1
    if j < len(tokens) and tokens[j].text == "{" and j in pairs:
        return j
    return None


def _parameters(tokens, pairs, open_k, close_k):
    """The name tokens the entries of a parameter list declare ("path" in const string& path)."""
    names = []
    for first, last in _entries(tokens, pairs, open_k, close_k):
        end = last
        for j in range(first, last + 1):
            if tokens[j].text == "=":
                end = j - 1
                break
        if end > first and _declared_name(tokens, end):
            names.append(end)
    return names


def _entries(tokens, pairs, open_k, close_k):
    entries, first, j = [], open_k + 1, open_k + 1
    while j < close_k:
        if tokens[j].text in ("(", "[", "{") and j in pairs:
            j = pairs[j]
        elif tokens[j].text == ",":
            entries.append((first, j - 1))
            first = j + 1
        j += 1
    if first < close_k:
        entries.append((first, close_k - 1))
    return entries


def _declared_name(tokens, n):
    """Whether token n is a name that the type before it declares: "Type n", "auto& n",
    "std::vector<int> n"."""
    t = tokens[n]
    if t.kind != "ident" or t.text in KEYWORDS:
        return False
    j = n - 1
    while j >= 0 and tokens[j].text in ("&", "*", "&&"):
        j -= 1
    before = tokens[j] if j >= 0 else None
    if before is None:
        return False
    if before.template and before.text in (">", ">>"):
        return True
    return before.kind == "ident" and (before.text not in KEYWORDS or before.text in TYPE_WORDS)


def _declarations(tokens, pairs, body_open, body_close):
    """The local variables a body declares, each as (name token, first use, scope end)."""
    found = []
    scopes = [body_close]  # the closing token of each open scope
    parens: list[tuple[int, int]] = []  # the (open, close) of each declaring parenthesis
    for j in range(body_open + 1, body_close):
        t = tokens[j]
        while scopes and j >= scopes[-1]:
            scopes.pop()
        while parens and j > parens[-1][1]:
            parens.pop()
        if t.text == "{" and j in pairs:
            scopes.append(pairs[j])
        elif t.text == "(" and j in pairs and tokens[j - 1].text in _DECLARING_PARENS:
            parens.append((j, pairs[j]))
        elif t.text == "(" and j in pairs and tokens[j - 1].text == "]":
            body = _body_after(tokens, pairs, pairs[j])  # a lambda's parameters
            if body is not None:
                found += [(n, body, pairs[body]) for n in _parameters(tokens, pairs, j, pairs[j])]
        if not _starts_declaration(tokens, j, parens):
            continue
        for n in _declared_names(tokens, pairs, j):
            if parens and parens[-1][0] < n < parens[-1][1]:
                close = parens[-1][1]
                after = close + 1
                ends = pairs[after] if after in pairs and tokens[after].text == "{" else \
                    _statement_end(tokens, pairs, after)
                visible = _declarator_end(tokens, pairs, n, close)
                # A range-for's name is the element, from the loop's body on.
                found.append((n, close if tokens[visible].text == ":" else visible, ends))
            else:
                found.append((n, _declarator_end(tokens, pairs, n, scopes[-1]), scopes[-1]))
    return found


def _starts_declaration(tokens, j, parens):
    """Whether token j may begin a declaration: at a statement's start or just inside the
    parenthesis of an if, a for, a while, a switch or a catch."""
    return tokens[j - 1].text in (";", "{", "}") or bool(parens) and parens[-1][0] == j - 1


def _declared_names(tokens, pairs, j):
    """The names declared by a declaration starting at token j: "Type a = ..., b", a
    structured binding's "auto& [a, b]"; nothing where no type comes first."""
    k = j
    while k < len(tokens) and tokens[k].text in ("const", "static", "constexpr", "volatile"):
        k += 1
    k = _past_type(tokens, k)
    if k is None:
        return []
    if tokens[k].text == "[" and k in pairs and tokens[k - 1].text in ("auto", "&", "&&"):
        return [n for n in range(k + 1, pairs[k]) if tokens[n].kind == "ident"]
    if not _declared_name(tokens, k) or tokens[k + 1].text not in ("=", ";", "(", "{", ":", ","):
        return []
    names = [k]
    # Further declarators of the same statement: "int a = 0, b = 1;".
    j = k + 1
    while j < len(tokens) and tokens[j].text not in (";", ")", ":"):
        if tokens[j].text in ("(", "[", "{") and j in pairs:
            j = pairs[j]
        elif tokens[j].text == "," and j + 2 < len(tokens) and tokens[j + 1].kind == "ident" \
                and tokens[j + 2].text in ("=", ";", ",", "{"):
            names.append(j + 1)
        j += 1
    return names


def _past_type(tokens, k):
    """The index after a type's name (qualified, with template arguments, "&" and "*"), or None
    where no type starts at k."""
    if k >= len(tokens) or tokens[k].kind != "ident" or (tokens[k].text in KEYWORDS
                                                         and tokens[k].text not in TYPE_WORDS):
        return None
    k += 1
    while k + 1 < len(tokens):
        t = tokens[k]
        if t.text == "::" and tokens[k + 1].kind == "ident":
            k += 2
        elif t.template and t.text == "<":
            depth = 0
            while k < len(tokens):
                if tokens[k].template and tokens[k].text == "<":
                    depth += 1
                elif tokens[k].template and tokens[k].text in (">", ">>"):
                    depth -= len(tokens[k].text)
                k += 1
                if depth <= 0:
                    break
        elif t.kind == "ident" and t.text in TYPE_WORDS | {"const"}:
            k += 1  # "unsigned int", "auto const"
        elif t.text in ("&", "*", "&&"):
            k += 1
        else:
            return k
    return None


def _declarator_end(tokens, pairs, n, limit):
    """Where a declared name becomes usable: after its declarator, at the "," or ";" that ends
    it, or the ":" of a range-for, so that its own initializer cannot name it."""
    j = n + 1
    while j < limit:
        t = tokens[j]
        if t.text in ("(", "[", "{") and j in pairs:
            j = pairs[j]
        elif t.text in (";", ",", ":", ")"):
            return j
        j += 1
    return limit


def _statement_end(tokens, pairs, j):
    while j < len(tokens) and tokens[j].text != ";":
        if tokens[j].text in ("(", "[", "{") and j in pairs:
            j = pairs[j]
        j += 1
    return j
