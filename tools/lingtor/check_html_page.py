"""Checks that standard input is one HTML page whose elements all close in order.

Exit code 0 when it is, 1 with the first problem on standard error otherwise.
"""
import sys
from html.parser import HTMLParser

VOID = {"br", "meta", "img", "hr", "input", "link"}


class Nesting(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.problem = None
        self.seen = set()

    def handle_starttag(self, tag, attrs):
        self.seen.add(tag)
        if tag not in VOID:
            self.open.append(tag)

    def handle_endtag(self, tag):
        if self.problem:
            return
        if not self.open or self.open[-1] != tag:
            self.problem = f"</{tag}> closes {self.open[-1] if self.open else 'nothing'}"
        else:
            self.open.pop()


checker = Nesting()
checker.feed(sys.stdin.buffer.read().decode("utf-8"))
checker.close()
problem = checker.problem or (f"left open: {checker.open}" if checker.open else None)
if not problem and not {"html", "head", "title", "body"} <= checker.seen:
    problem = "not a whole page"
if problem:
    print(problem, file=sys.stderr)
    sys.exit(1)
