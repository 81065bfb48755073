#!/usr/bin/env python3
"""Proves the golden reports by mutation: one change at a time in the routine
sources, and for each change whether any report moves and whether the golden
set sees it.

    tests/golden/mutate.py [--workers N] [--random COUNT] [--only PATH-PART ...]
                           [--kinds KIND ...] [--list] [--suite] [--out FILE]

The mutations, one line (or one statement) at a time, in every .cpp and .hpp
under common/, potential/ and elastic/:
  keep        a stored float kept as long double (`float x` becomes `extended x`)
  promote     one `(extended)` promotion dropped
  swap        the operands of a non-associative sum exchanged:
              (a + b) + c becomes (a + c) + b, a - (b - c) becomes (a - b) + c
  relational  a relational operator flipped at its bound: < and <=, > and >=,
              == and != exchanged; a strict comparison also reversed (< to >)
              outside the head of a loop
  literal     the last digit of a floating literal's mantissa changed by one
              (0.5 to 0.6, 1.0E-6f to 1.1E-6f, 0x1.8p3 to 0x1.9p3)
  narrow      a floating subexpression stored as float: a parenthesised one,
              an operand of a binary operator that is a binary expression
              itself, or such an argument of a call, becomes (float)(...)
  local       a local declared extended (or long double) declared float
  delete      a simple statement of a function body (not a declaration, a
              return or a statement with braces) replaced by an empty one
--kinds takes some of these (all of them by default); --list prints the
mutations and their counts by kind.  Comments and string literals are never
changed; a relational operator is one written with blanks around it, as the
sources are formatted (template brackets, <<, >> and -> are not); swap and
narrow leave integer arithmetic alone.

Each mutant is built (the six programs only) and run on every golden case and
on COUNT random valid problems per program (make_cases.py random).  A mutant
"moves" when any report, standard output, standard error or exit status
differs from the unmutated build; a run still going after RUN_TIMEOUT seconds
is stopped and counts as moved, and so does a crash.  A mutant that moves a
random report but no golden one is a gap in the golden set: the script lists
it, and with --suite runs the whole test suite on it to see whether another
test fails.

Too slow for CI: it takes some minutes per hundred mutants with 6 workers.
"""
import argparse
import concurrent.futures as futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = os.path.join(ROOT, "tests", "golden")
PROGRAMS = ["bem-potential-constant", "bem-potential-constant-multi", "bem-potential-linear",
            "bem-potential-quadratic", "bem-elastic-constant", "bem-elastic-quadratic"]
AREAS = ["common", "potential", "elastic"]
# Files whose sums are integer index arithmetic: reassociating them changes no value.
INTEGER_ONLY = {"element_node_columns", "quadratic_source_node"}

# ------------------------------------------------------------------ expressions
TOKEN = re.compile(r"\s*(?:(?P<num>(?:\d+\.\d*|\.\d+|\d+)(?:[eE][+-]?\d+)?[fFlLuU]*)"
                   r"|(?P<id>[A-Za-z_][A-Za-z_0-9]*(?:::[A-Za-z_][A-Za-z_0-9]*)*)"
                   r"|(?P<op>->|<<|>>|<=|>=|==|!=|&&|\|\||[-+*/%<>()\[\],.!?:&|^~]))")
CAST_TYPES = {"extended", "float", "double", "int", "std::int32_t", "long"}
BINARY = [("||",), ("&&",), ("|",), ("^",), ("&",), ("==", "!="), ("<", ">", "<=", ">="),
          ("+", "-"), ("*", "/", "%")]


class ParseError(Exception):
    pass


def tokenize(text):
    tokens, pos = [], 0
    while pos < len(text):
        if text[pos:].strip() == "":
            break
        m = TOKEN.match(text, pos)
        if not m:
            raise ParseError(text[pos:])
        kind = m.lastgroup
        start = m.start(kind)
        tokens.append((kind, m.group(kind), start, m.end()))
        pos = m.end()
    return tokens


class Node:
    def __init__(self, kind, start, end, op=None, left=None, right=None, group=False, args=()):
        self.kind, self.start, self.end = kind, start, end
        self.op, self.left, self.right, self.group = op, left, right, group
        self.args = list(args)  # the arguments of a call


class Parser:
    """Enough of C++ expressions for the right-hand sides of these routines."""

    def __init__(self, text):
        self.text = text
        self.tokens = tokenize(text)
        self.i = 0

    def peek(self, k=0):
        j = self.i + k
        return self.tokens[j] if j < len(self.tokens) else (None, None, len(self.text), len(self.text))

    def take(self, value=None):
        tok = self.peek()
        if tok[0] is None or (value is not None and tok[1] != value):
            raise ParseError("expected %r" % value)
        self.i += 1
        return tok

    def parse(self):
        node = self.ternary()
        if self.peek()[0] is not None:
            raise ParseError("trailing " + str(self.peek()[1]))
        return node

    def ternary(self):
        cond = self.binary(0)
        if self.peek()[1] == "?":
            self.take("?")
            a = self.ternary()
            self.take(":")
            b = self.ternary()
            return Node("ternary", cond.start, b.end, left=a, right=b)
        return cond

    def binary(self, level):
        if level == len(BINARY):
            return self.unary()
        left = self.binary(level + 1)
        while self.peek()[0] == "op" and self.peek()[1] in BINARY[level]:
            op = self.take()[1]
            right = self.binary(level + 1)
            left = Node("bin", left.start, right.end, op, left, right)
        return left

    def unary(self):
        kind, value, start, _ = self.peek()
        if value in ("-", "+", "!", "~"):
            self.take()
            operand = self.unary()
            return Node("unary", start, operand.end, value, operand)
        if value == "(" and self.peek(1)[1] in CAST_TYPES and self.peek(2)[1] == ")":
            self.take("(")
            cast = self.take()[1]
            self.take(")")
            operand = self.unary()
            return Node("cast", start, operand.end, cast, operand)
        return self.postfix()

    def postfix(self):
        node = self.primary()
        while True:
            value = self.peek()[1]
            if value == "(":
                self.take("(")
                args = []
                if self.peek()[1] != ")":
                    args.append(self.ternary())
                    while self.peek()[1] == ",":
                        self.take(",")
                        args.append(self.ternary())
                end = self.take(")")[3]
                node = Node("call", node.start, end, args=args)
            elif value == "[":
                self.take("[")
                self.ternary()
                end = self.take("]")[3]
                node = Node("index", node.start, end)
            elif value in (".", "->"):
                self.take()
                end = self.take()[3]
                node = Node("member", node.start, end)
            else:
                return node

    def primary(self):
        kind, value, start, end = self.peek()
        if kind in ("num", "id"):
            self.take()
            return Node("leaf", start, end)
        if value == "(":
            self.take("(")
            inner = self.ternary()
            close = self.take(")")[3]
            inner = Node(inner.kind, start, close, inner.op, inner.left, inner.right, group=True) \
                if inner.kind == "bin" else Node("paren", start, close, left=inner)
            return inner
        raise ParseError("unexpected %r" % (value,))


def walk(node):
    if node is None:
        return
    yield node
    for child in (node.left, node.right):
        yield from walk(child)


def walk_with_arguments(node):
    """As walk, and into the arguments of calls too (not into subscripts, which
    are index arithmetic)."""
    if node is None:
        return
    yield node
    for child in [node.left, node.right] + node.args:
        yield from walk_with_arguments(child)


def strip_group(node):
    while node.kind == "paren":
        node = node.left
    return node


def swaps(text):
    """Texts with the operands of one non-associative sum exchanged."""
    try:
        tree = Parser(text).parse()
    except (ParseError, IndexError):
        return []
    out = []
    src = lambda n: text[n.start:n.end]
    for node in walk(tree):
        if node.kind != "bin" or node.op not in "+-":
            continue
        left, right = strip_group(node.left), strip_group(node.right)
        if left.kind == "bin" and left.op in "+-":
            # (a op1 b) op2 c  ->  (a op2 c) op1 b
            a, b, c = left.left, left.right, node.right
            new = "((%s %s %s) %s %s)" % (src(a), node.op, src(c), left.op, src(b))
            out.append(text[:node.start] + new + text[node.end:])
        if right.kind == "bin" and right.op in "+-" and node.right.kind == "bin" and node.right.group:
            # a op2 (b op1 c)  ->  (a op2 b) op1' c
            a, b, c = node.left, right.left, right.right
            op1 = right.op if node.op == "+" else ("+" if right.op == "-" else "-")
            new = "((%s %s %s) %s %s)" % (src(a), node.op, src(b), op1, src(c))
            out.append(text[:node.start] + new + text[node.end:])
    return out


# ------------------------------------------------------------------ mutations of a file
DECLARATION = re.compile(r"^(?P<indent>\s*)(?P<const>(?:static\s+)?(?:const\s+)?)float\s+"
                         r"(?P<rest>[A-Za-z_][A-Za-z_0-9]*\s*(?:=|;|,|\{).*)$")


def statements(lines):
    """(first line, last line) of each statement that ends in ';', for expressions
    that run over several lines."""
    spans, start, depth = [], None, 0
    for i, line in enumerate(lines):
        code = line.split("//")[0]
        stripped = code.strip()
        if start is None:
            if not stripped or stripped.startswith("#"):
                continue
            start = i
        depth += code.count("(") - code.count(")")
        if depth <= 0 and (stripped.endswith(";") or stripped.endswith("{") or stripped.endswith("}")):
            spans.append((start, i))
            start, depth = None, 0
    return spans


def assignment_parts(statement):
    """(prefix, expression, suffix) of an assignment or return, else None."""
    code = statement.rstrip()
    if not code.endswith(";"):
        return None
    body = code[:-1]
    m = re.match(r"^(\s*return\s+)(.*)$", body, re.S)
    if m:
        return m.group(1), m.group(2), ";"
    depth = 0
    for k, ch in enumerate(body):
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth -= 1
        elif ch == "=" and depth == 0 and body[k + 1:k + 2] != "=" and body[k - 1:k] not in "=!<>+-*/":
            return body[:k + 1], body[k + 1:], ";"
        elif ch in "+-*/" and depth == 0 and body[k + 1:k + 2] == "=":
            return body[:k + 2], body[k + 2:], ";"
    return None


def rounding_mutations(path):
    """[(kind, first line, last line, new text of those lines)] of the kinds that
    change a rounding: keep, promote, swap."""
    with open(path) as f:
        lines = f.read().split("\n")
    out = []
    for i, line in enumerate(lines):
        code = line.split("//")[0]
        if code.strip().startswith("#") or "static_assert" in code:
            continue
        # promote: every (extended) on the line, one at a time
        for m in re.finditer(r"\(extended\)", code):
            out.append(("promote", i, i, line[:m.start()] + line[m.end():]))
        m = DECLARATION.match(code)
        if m and "(" not in m.group("rest").split("=")[0]:
            rest = m.group("rest").rstrip()
            names = [n.strip() for n in rest.rstrip(";").split(",")]
            if len(names) > 1 and all(re.fullmatch(r"[A-Za-z_][A-Za-z_0-9]*", n) for n in names):
                for k in range(len(names)):
                    parts = ["%sfloat %s;" % (m.group("const"), n) if j != k else
                             "%sextended %s;" % (m.group("const"), n) for j, n in enumerate(names)]
                    out.append(("keep", i, i, m.group("indent") + " ".join(parts) + line[len(code):]))
            else:
                out.append(("keep", i, i, m.group("indent") + m.group("const") + "extended " + rest
                            + line[len(code):]))
    if os.path.basename(path).split(".")[0] in INTEGER_ONLY:
        return out
    for first, last in statements(lines):
        text = "\n".join(lines[first:last + 1])
        if "//" in text:
            continue
        parts = assignment_parts(text)
        if not parts:
            continue
        prefix, expression, suffix = parts
        if re.search(r"\bint(32_t)?\b", prefix) or "bool" in prefix:
            continue  # integer arithmetic: reassociation changes no value
        for new in swaps(expression):
            out.append(("swap", first, last, prefix + new + suffix))
    return out


# ------------------------------------------------------------------ the code of a file
def code_only(text):
    """The text with its comments and the insides of its string and character
    literals (raw ones too) blanked, line ends kept: what is left is code, at the
    columns it has in the file."""
    out = list(text)

    def blank(a, b):
        for j in range(a, b):
            if out[j] != "\n":
                out[j] = " "

    k = 0
    while k < len(text):
        if text.startswith("//", k):
            end = text.find("\n", k)
            end = len(text) if end < 0 else end
        elif text.startswith("/*", k):
            end = text.find("*/", k + 2)
            end = len(text) if end < 0 else end + 2
        elif text[k] == '"' and re.search(r"(?<![A-Za-z0-9_])(?:u8|u|U|L)?R$", text[max(0, k - 3):k]):
            opening = text.find("(", k)
            closing = text.find(")" + text[k + 1:opening] + '"', opening)
            end = len(text) if closing < 0 else closing + opening - k + 1
            blank(k + 1, end - 1)
            k = end
            continue
        elif text[k] in "\"'":
            end = k + 1
            while end < len(text) and text[end] not in (text[k], "\n"):
                end += 2 if text[end] == "\\" else 1
            blank(k + 1, min(end, len(text)))
            k = end + 1
            continue
        else:
            k += 1
            continue
        blank(k, end)
        k = end
    return "".join(out)


def function_bodies(code):
    """For each line of code, whether it starts inside the body of a function."""
    flags, stack, head = [], [], ""
    for line in code:
        flags.append("body" in stack)
        if line.strip().startswith("#"):
            continue
        for ch in line:
            if ch == "{":
                before = head.strip()
                if "body" in stack:
                    kind = "body"  # a block, a lambda or an initializer within a function
                elif re.search(r"\b(?:namespace|struct|class|enum|union)\b", before):
                    kind = "scope"
                elif re.search(r"\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:]+\s*)?$", before):
                    kind = "body"
                else:
                    kind = "data"
                stack.append(kind)
                head = ""
            elif ch == "}":
                if stack:
                    stack.pop()
                head = ""
            elif ch == ";":
                head = ""
            else:
                head += ch
        head += " "
    return flags


def matching(text, at):
    """Position of the parenthesis that closes the one at `at`, or None."""
    depth = 0
    for k in range(at, len(text)):
        if text[k] == "(":
            depth += 1
        elif text[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return None


def ordinary_line(code):
    return code.strip() and not code.strip().startswith("#") and "static_assert" not in code


def declarations(code, types):
    """(position, name) of each name a text declares with one of these types
    (variables, members, parameters, functions), a declaration of several names
    included."""
    found = []
    for m in re.finditer(r"\b(?:%s)\b(?:\s*[*&]|\s+const\b|\s)*\s*([A-Za-z_]\w*)"
                         r"((?:\s*,\s*[A-Za-z_]\w*(?=\s*[,;\[]))*)" % types, code):
        found.append((m.start(1), m.group(1)))
        found += [(m.start(2) + n.start(), n.group()) for n in re.finditer(r"[A-Za-z_]\w*", m.group(2))]
    for m in re.finditer(r"<\s*(?:%s)\b[^<>;]*>\s*&?\s*([A-Za-z_]\w*)" % types, code):
        found.append((m.start(1), m.group(1)))
    return [(at, name) for at, name in found if name != "const"]


FLOATING_TYPES = r"float|extended|double"
INTEGER_TYPES = r"int|(?:std::)?u?int\d+_t|(?:std::)?size_t|long|unsigned|char|bool"


def header_float_names(paths):
    """The names the headers declare floating: members, functions, parameters."""
    names = set()
    for path in paths:
        if path.endswith(".hpp"):
            with open(path) as f:
                names.update(name for _, name in declarations(code_only(f.read()), FLOATING_TYPES))
    return names


def float_names_by_line(code, header_names):
    """For each line of a file's code, the names a floating expression there may
    use: a name the file has declared above is floating when its nearest such
    declaration is; any other name when a header declares it floating."""
    text = "\n".join(code)
    marks = sorted([(at, name, True) for at, name in declarations(text, FLOATING_TYPES)] +
                   [(at, name, False) for at, name in declarations(text, INTEGER_TYPES)])
    starts = [0]
    for line in code:
        starts.append(starts[-1] + len(line) + 1)
    by_line, latest, k = [], {}, 0
    for start in starts[1:]:
        while k < len(marks) and marks[k][0] < start:
            latest[marks[k][1]] = marks[k][2]
            k += 1
        by_line.append({n for n, is_float in latest.items() if is_float} |
                       {n for n in header_names if n not in latest})
    return by_line


FLOAT_LITERAL = re.compile(
    r"(?<![\w.])(?P<mantissa>0[xX](?:[0-9a-fA-F]*\.[0-9a-fA-F]+|[0-9a-fA-F]+\.?)(?=[pP])"
    r"|\d+\.\d*|\.\d+|\d+(?=[eE][+-]?\d))(?P<exponent>[eEpP][+-]?\d+)?[fFlL]?(?![\w.])")


def floating(text, names):
    """Whether an expression is floating, going by its literals, its promotions and
    the names it uses outside subscripts."""
    while True:
        stripped = re.sub(r"\[[^\[\]]*\]", "", text)
        if stripped == text:
            break
        text = stripped
    return bool(FLOAT_LITERAL.search(text) or re.search(r"\((?:extended|float|double)\)", text)
                or names & set(re.findall(r"[A-Za-z_]\w*", text)))


# ------------------------------------------------------------------ one-line changes
# A relational operator is written with blanks around it, as the sources are
# formatted; a template's brackets are not, and neither are <<, >> and ->.
RELATIONAL = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
FLIPPED = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
REVERSED = {"<": ">", ">": "<"}


def relational_changes(lines, code):
    """Every relational operator flipped at its bound (< to <=, == to !=, ...), one at
    a time; a strict comparison also reversed, except in a loop's head, where that
    only stops the loop at once."""
    out = []
    for i, c in enumerate(code):
        if not ordinary_line(c):
            continue
        heads = []
        for m in re.finditer(r"\b(?:for|while)\s*\(", c):
            close = matching(c, m.end() - 1)
            heads.append((m.end() - 1, len(c) if close is None else close))
        for m in RELATIONAL.finditer(c):
            in_head = any(a < m.start() < b for a, b in heads)
            for new in [FLIPPED[m.group()]] + ([] if in_head else [REVERSED.get(m.group())]):
                if new:
                    out.append(("relational", i, i, lines[i][:m.start()] + new + lines[i][m.end():]))
    return out


def literal_changes(lines, code):
    """Every floating literal with the last digit of its mantissa changed by one
    (9 to 8, f to e in a hexadecimal one), one literal at a time."""
    out = []
    for i, c in enumerate(code):
        if not ordinary_line(c):
            continue
        for m in FLOAT_LITERAL.finditer(c):
            mantissa = m.group("mantissa")
            hexadecimal = mantissa[:2] in ("0x", "0X")
            digits = "0123456789abcdef" if hexadecimal else "0123456789"
            k = max(j for j, ch in enumerate(mantissa) if ch.lower() in digits and
                    (not hexadecimal or j >= 2))
            value = digits.index(mantissa[k].lower())
            new_digit = digits[value + 1] if value + 1 < len(digits) else digits[value - 1]
            if mantissa[k].isupper():
                new_digit = new_digit.upper()
            at = m.start("mantissa") + k
            out.append(("literal", i, i, lines[i][:at] + new_digit + lines[i][at + 1:]))
    return out


LOCAL = re.compile(r"^(?P<indent>\s*)(?P<const>(?:static\s+)?(?:const\s+)?)(?P<type>extended|long\s+double)"
                   r"\s+(?P<rest>[A-Za-z_]\w*\s*(?:=|;|,|\{|\[).*)$")


def top_level_split(text):
    """The parts of a text between its commas outside parentheses and brackets."""
    parts, depth, start = [], 0, 0
    for k, ch in enumerate(text):
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(text[start:k])
            start = k + 1
    return parts + [text[start:]]


def local_changes(lines, code, body):
    """Every local declared extended (or long double) declared float instead, one
    name at a time where a declaration lists several."""
    out = []
    for i, c in enumerate(code):
        m = LOCAL.match(c)
        if not (body[i] and m):
            continue
        rest = m.group("rest").rstrip()
        declarators = top_level_split(rest[:-1]) if rest.endswith(";") else [rest]
        if len(declarators) > 1:
            for k in range(len(declarators)):
                parts = ["%s%s %s;" % (m.group("const"), "float" if j == k else m.group("type"), d.strip())
                         for j, d in enumerate(declarators)]
                out.append(("local", i, i, m.group("indent") + " ".join(parts) + lines[i][len(c.rstrip()):]))
        else:
            out.append(("local", i, i, lines[i][:m.start("type")] + "float" + lines[i][m.end("type"):]))
    return out


# The start of a declaration: its type (words, ::, a template's brackets, * and &)
# and the declared name, then an initializer, a subscript or the end.
DECLARATION_STATEMENT = re.compile(
    r"^(?:(?:static|const|constexpr|volatile|unsigned|signed|long|short)\s+)*"
    r"(?!(?:return|throw|delete|goto|break|continue|else|case|do|new)\b)"
    r"[A-Za-z_]\w*(?:\s*::\s*[A-Za-z_]\w*)*(?:\s*<[^;]*>)?"
    r"(?:\s*[*&]+\s*|\s+)(?:const\s+)?[A-Za-z_]\w*\s*(?:[=;,\[({]|$)")
CONTROL = re.compile(r"\s*(?:else\b|(?:if|for|while)\s*\()")


def controlled_start(text):
    """Where the statement after the control heads (if, else, for, while) that open
    a statement's text starts; None when a head does not close."""
    pos = 0
    while True:
        m = CONTROL.match(text, pos)
        if not m:
            return pos
        if m.group().endswith("("):
            close = matching(text, m.end() - 1)
            if close is None:
                return None
            pos = close + 1
        else:
            pos = m.end()


def delete_changes(lines, code, body):
    """Every simple statement of a function body replaced by an empty one: not a
    declaration, a return, a label or a statement with braces."""
    out = []
    for first, last in statements(code):
        text = "\n".join(code[first:last + 1])
        if not body[first] or "{" in text or "}" in text or re.search(r"\b(?:case|default|do)\b", text):
            continue
        start = controlled_start(text)
        if start is None:
            continue
        statement = text[start:].strip()
        if (not statement.endswith(";") or statement.count(";") != 1 or statement == ";"
                or re.match(r"(?:return|using|typedef|static_assert|goto)\b", statement)
                or DECLARATION_STATEMENT.match(statement)):
            continue
        begin = start + len(text[start:]) - len(text[start:].lstrip())
        end = text.rfind(";") + 1
        original = "\n".join(lines[first:last + 1])
        out.append(("delete", first, last, original[:begin] + ";" + original[end:]))
    return out


BOOLEAN_OR_INTEGER = {"<", ">", "<=", ">=", "==", "!=", "&&", "||", "%", "&", "|", "^"}


def narrowings(expression, names):
    """Nodes of an expression that a (float) cast can narrow: parenthesised
    subexpressions, operands of binary operators that are binary expressions
    themselves, arguments of calls that are; floating ones only."""
    try:
        tree = Parser(expression).parse()
    except (ParseError, IndexError):
        return []
    found = {}

    def consider(node):
        if node is tree or (node.kind == "bin" and node.op in BOOLEAN_OR_INTEGER):
            return
        if floating(expression[node.start:node.end], names):
            found[(node.start, node.end)] = node

    for node in walk_with_arguments(tree):
        if node.kind == "bin" and node.group:
            consider(node)
        elif node.kind == "paren" and strip_group(node).kind not in ("leaf", "call", "member", "index", "cast"):
            consider(node)
        if node.kind == "bin":
            for operand in (node.left, node.right):
                if operand.kind == "bin" and not operand.group:
                    consider(operand)
        if node.kind == "call":
            for argument in node.args:
                if argument.kind == "bin" and not argument.group:
                    consider(argument)
    return [found[k] for k in sorted(found)]


def narrow_changes(lines, code, body, names):
    """Every floating subexpression of an assignment or return, one at a time,
    stored as float: (float)(...); names holds the floating names of each line."""
    out = []
    for first, last in statements(code):
        if not body[first]:
            continue
        text = "\n".join(code[first:last + 1])
        parts = assignment_parts(text)
        if not parts:
            continue
        prefix, expression, _ = parts
        if re.search(r"\b(?:int|int32_t|size_t|bool|char|auto)\b", prefix):
            continue  # integer or other non-floating results
        original = "\n".join(lines[first:last + 1])
        for node in narrowings(expression, names[first]):
            a, b = len(prefix) + node.start, len(prefix) + node.end
            inner = original[a:b]
            wrapped = "(float)" + inner if node.group or node.kind == "paren" else "(float)(" + inner + ")"
            out.append(("narrow", first, last, original[:a] + wrapped + original[b:]))
    return out


def one_line_changes(path, header_names):
    """[(kind, first line, last line, new text of those lines)] of the kinds that
    change an operator, a constant, a type or a statement."""
    with open(path) as f:
        text = f.read()
    lines, code = text.split("\n"), code_only(text).split("\n")
    body = function_bodies(code)
    out = relational_changes(lines, code) + literal_changes(lines, code)
    if os.path.basename(path).split(".")[0] not in INTEGER_ONLY:
        out += narrow_changes(lines, code, body, float_names_by_line(code, header_names))
    return out + local_changes(lines, code, body) + delete_changes(lines, code, body)


KINDS = ["keep", "promote", "swap", "relational", "literal", "narrow", "local", "delete"]


def routine_sources():
    found = []
    for area in AREAS:
        for directory, _, files in sorted(os.walk(os.path.join(ROOT, area))):
            for name in sorted(files):
                if name.endswith((".cpp", ".hpp")):
                    found.append(os.path.relpath(os.path.join(directory, name), ROOT))
    return found


def all_mutations(only, kinds=KINDS):
    sources = routine_sources()
    header_names = header_float_names([os.path.join(ROOT, p) for p in sources])
    found = []
    for path in sources:
        if only and not any(o in path for o in only):
            continue
        full = os.path.join(ROOT, path)
        for kind, first, last, text in rounding_mutations(full) + one_line_changes(full, header_names):
            if kind in kinds:
                found.append((path, kind, first, last, text))
    return found


# ------------------------------------------------------------------ running
def run(cmd, cwd=None, quiet=True, timeout=None):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE if quiet else None,
                          stderr=subprocess.STDOUT if quiet else None, timeout=timeout)


def problems(random_dir):
    cases = []
    for program in PROGRAMS:
        for base in (os.path.join(GOLDEN, "cases", program), os.path.join(random_dir, program)):
            for name in sorted(os.listdir(base)):
                cases.append((program, os.path.join(base, name), base.startswith(GOLDEN)))
    for name in sorted(os.listdir(os.path.join(ROOT, "examples"))):
        program = max((p for p in PROGRAMS if name.startswith(p[4:] + "-")), key=len)
        cases.append((program, os.path.join(ROOT, "examples", name), True))
    return cases


# The unmutated programs take milliseconds per problem: a run still going after
# this many seconds is stopped, and its outcome is "timeout".
RUN_TIMEOUT = 10
# A mutant caught in a loop must not fill the disk or the memory of a shared
# machine: its files (report, standard output and error) are held to 16 MiB,
# its address space to 2 GiB, and it writes no core file.
LIMITS = (["prlimit", "--fsize=%d" % (16 << 20), "--as=%d" % (2 << 30), "--core=0", "--"]
          if shutil.which("prlimit") else [])


def outcome(program_dir, program, problem, scratch):
    """Report, standard output, standard error and exit status of one run (the
    status "timeout" for a run stopped after RUN_TIMEOUT seconds)."""
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    shutil.copy(problem, os.path.join(scratch, "p.dat"))
    out_path, err_path = os.path.join(scratch, "stdout"), os.path.join(scratch, "stderr")
    with open(out_path, "wb") as out, open(err_path, "wb") as err:
        try:
            status = subprocess.run(LIMITS + [os.path.join(program_dir, program)], cwd=scratch,
                                    input=b"p.dat\nr.txt\n", stdout=out, stderr=err,
                                    timeout=RUN_TIMEOUT).returncode
        except subprocess.TimeoutExpired:
            status = "timeout"
    read = lambda path: open(path, "rb").read() if os.path.exists(path) else None
    return (read(os.path.join(scratch, "r.txt")), read(out_path), read(err_path), status)


def outcomes(program_dir, cases, scratch):
    return [outcome(program_dir, program, problem, scratch) for program, problem, _ in cases]


class Worker:
    def __init__(self, number, base):
        self.dir = os.path.join(base, "w%d" % number)
        self.src = os.path.join(self.dir, "src")
        self.build = os.path.join(self.dir, "build")
        shutil.copytree(ROOT, self.src, ignore=shutil.ignore_patterns(".git", "build*"))
        run(["cmake", "-S", self.src, "-B", self.build, "-DCMAKE_BUILD_TYPE=Release"], quiet=True)
        self.make()

    def make(self, targets=PROGRAMS):
        return run(["cmake", "--build", self.build, "-j2", "--target"] + list(targets)).returncode == 0

    def try_mutant(self, mutation, cases, baseline, suite):
        path, kind, first, last, text = mutation
        target = os.path.join(self.src, path)
        with open(target) as f:
            original = f.read()
        lines = original.split("\n")
        mutated = "\n".join(lines[:first] + text.split("\n") + lines[last + 1:])
        with open(target, "w") as f:
            f.write(mutated)
        try:
            if not self.make():
                return "does not build", None
            programs, scratch = os.path.join(self.build, "programs"), os.path.join(self.dir, "scratch")
            differs = lambda k: outcome(programs, cases[k][0], cases[k][1], scratch) != baseline[k]
            # the golden cases first: the first that moves decides, and a mutant
            # that hangs costs one timeout
            if any(differs(k) for k, c in enumerate(cases) if c[2]):
                return "caught by the golden reports", None
            moved = []
            for k, c in enumerate(cases):
                if not c[2] and differs(k):
                    moved.append(c[1])
                    if len(moved) == 5:
                        break  # enough to name
            if not moved:
                return "no report moves", None
            if suite:
                ok = self.make(["all"]) and run(["ctest", "--test-dir", self.build, "-j4"]).returncode != 0
                return ("random reports move; another test fails" if ok else
                        "random reports move; THE SUITE PASSES"), moved
            return "random reports move, golden ones do not", moved
        finally:
            with open(target, "w") as f:
                f.write(original)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--workers", type=int, default=6)
    parser.add_argument("--random", type=int, default=40, help="random problems per program")
    parser.add_argument("--seed", type=int, default=2026)
    parser.add_argument("--only", nargs="*", default=[], help="only files whose path contains one of these")
    parser.add_argument("--kinds", nargs="+", default=KINDS, choices=KINDS, metavar="KIND",
                        help="only these kinds of mutation: " + ", ".join(KINDS))
    parser.add_argument("--list", action="store_true",
                        help="list the mutations, count them by kind and stop")
    parser.add_argument("--suite", action="store_true", help="run the whole suite on gaps")
    parser.add_argument("--out", default=None, help="write the results here as well")
    args = parser.parse_args()

    mutations = all_mutations(args.only, args.kinds)
    if args.list:
        for path, kind, first, last, text in mutations:
            print("%s:%d %s  %s" % (path, first + 1, kind, " ".join(text.split())))
        for kind in args.kinds:
            print("%5d  %s" % (sum(1 for m in mutations if m[1] == kind), kind))
        print("%d mutations" % len(mutations))
        return 0

    base = tempfile.mkdtemp(prefix="bem-mutate-")
    random_dir = os.path.join(base, "random")
    run([sys.executable, os.path.join(GOLDEN, "make_cases.py"), "random", random_dir,
         str(args.seed), str(args.random)])
    cases = problems(random_dir)
    print("%d mutations, %d problems per mutant, workers in %s" % (len(mutations), len(cases), base),
          flush=True)
    with futures.ThreadPoolExecutor(args.workers) as pool:
        workers = list(pool.map(lambda n: Worker(n, base), range(args.workers)))
    baseline = outcomes(os.path.join(workers[0].build, "programs"), cases,
                        os.path.join(workers[0].dir, "scratch"))
    stopped = [c[1] for c, b in zip(cases, baseline) if b[3] == "timeout"]
    if stopped:
        shutil.rmtree(base, ignore_errors=True)
        sys.exit("the unmutated programs time out on " + ", ".join(stopped))

    free = list(workers)
    results = []

    def job(mutation):
        worker = free.pop()
        try:
            return mutation, worker.try_mutant(mutation, cases, baseline, args.suite)
        finally:
            free.append(worker)

    with futures.ThreadPoolExecutor(args.workers) as pool:
        for mutation, (verdict, moved) in pool.map(job, mutations):
            path, kind, first, last, text = mutation
            line = "%s | %s:%d %s  %s" % (verdict, path, first + 1, kind, " ".join(text.split()))
            if moved:
                line += "\n    moved: " + ", ".join(os.path.join(*m.split(os.sep)[-2:]) for m in moved)
            print(line, flush=True)
            results.append(line)
    summary = {}
    for line in results:
        verdict = line.split(" | ")[0]
        summary[verdict] = summary.get(verdict, 0) + 1
    print("\n".join("%5d  %s" % (n, v) for v, n in sorted(summary.items())))
    if args.out:
        with open(args.out, "w") as f:
            f.write("\n".join(results) + "\n\n")
            f.write("\n".join("%5d  %s" % (n, v) for v, n in sorted(summary.items())) + "\n")
    shutil.rmtree(base, ignore_errors=True)
    gaps = [line for line in results if line.startswith("random reports move")
            and "another test fails" not in line]
    return 1 if gaps else 0


if __name__ == "__main__":
    sys.exit(main())
