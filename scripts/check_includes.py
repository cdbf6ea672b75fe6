#!/usr/bin/env python3
"""The include rules, checked over every C++ file git knows (run from anywhere in the checkout):
  1. one include root: a project header is named by its path from the top of the tree, unless it
     sits beside the including file (or, for a file in tests/, beside the component it tests);
  2. layers: code outside tests/ and testing/ includes nothing from a higher layer (LAYERS below);
  3. no include circle between files of one folder (a file and its own header count as one);
  4. the naming plug-in's sections (SECTIONS below), outside tests/: a section includes common/
     and frame/, never another section; common/ includes no section; a plain folder (a section's or
     common/'s top) includes neither a gui/ folder nor frame/; frame/ includes a section's windows
     only (its guide holds every section's input panel).
Prints each break, then their count; exits 1 when there is any."""
import collections
import os
import re
import subprocess
import sys

# Bottom-up, as docs/ARCHITECTURE.md lays them out; the longest matching prefix decides.
LAYERS = [
    (0, ["platform", "testing", "cmake"]),
    (1, ["interfaces"]),
    (2, ["core"]),
    (3, ["account", "statsdk", "share", "helperkit"]),
    (4, ["skin", "skinctl", "dialogs", "account/gui", "share/gui"]),
    (5, ["engine"]),
    (6, ["modules"]),
    (7, ["app", "invite"]),
    (8, ["server"]),
    (9, ["data", "tools", "bench"]),
]
# The naming plug-in's sections, and what they share and what hosts them.
SECTIONS_ROOT = "modules/naming/"
SECTIONS = {"chinese", "company", "english"}
SHARED = "common"
HOST = "frame"
PREFIXES = sorted(((p, rank) for rank, ps in LAYERS for p in ps), key=lambda x: -len(x[0]))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer(path):
    for prefix, rank in PREFIXES:
        if path == prefix or path.startswith(prefix + "/"):
            return rank
    return None


def is_test(path):
    parts = path.split("/")[:-1]
    return "tests" in parts or "testing" in parts


def main():
    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True,
                          check=True).stdout.strip()
    os.chdir(root)
    files = subprocess.run(["git", "ls-files", "-z", "*.cpp", "*.h", "*.hpp"], capture_output=True,
                           text=True, check=True).stdout.split("\0")
    files = [f for f in files if f]
    known = set(files)
    breaks = []
    edges = collections.defaultdict(set)
    for f in files:
        folder = os.path.dirname(f)
        try:
            lines = open(f, encoding="utf-8", errors="replace").read().splitlines()
        except OSError:
            continue
        for n, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            name = m.group(1)
            if "/" not in name:
                beside = os.path.join(folder, name)
                tested = os.path.join(os.path.dirname(folder), name)
                if not (os.path.exists(beside) or
                        (os.path.basename(folder) == "tests" and os.path.exists(tested))):
                    breaks.append(f"{f}:{n}: {name} is not named by its path from the top of the tree")
                target = beside if beside in known else tested
            else:
                target = name
            if target not in known:
                continue
            own, theirs = layer(f), layer(target)
            if not is_test(f) and own is not None and theirs is not None and theirs > own:
                breaks.append(f"{f}:{n}: includes {target} from a higher layer")
            if not is_test(f):
                breaks.extend(f"{f}:{n}: {why}" for why in section_breaks(f, target))
            if os.path.dirname(target) == folder:
                a, b = os.path.splitext(f)[0], os.path.splitext(target)[0]
                if a != b:
                    edges[a].add(b)
    for circle in circles(edges):
        breaks.append("include circle: " + " -> ".join(circle))
    for b in breaks:
        print(b)
    print(len(breaks))
    return 1 if breaks else 0


def section_parts(path):
    """(top folder, whether in gui/) of a file of the naming plug-in, else None."""
    if not path.startswith(SECTIONS_ROOT):
        return None
    parts = path[len(SECTIONS_ROOT):].split("/")
    if len(parts) < 2:
        return None
    return parts[0], len(parts) > 2 and parts[1] == "gui"


def section_breaks(f, target):
    own, theirs = section_parts(f), section_parts(target)
    if own is None or theirs is None:
        return []
    (own_top, own_gui), (their_top, their_gui) = own, theirs
    breaks = []
    if own_top in SECTIONS and their_top in SECTIONS and own_top != their_top:
        breaks.append(f"includes {target} from another section")
    if own_top == SHARED and their_top in SECTIONS:
        breaks.append(f"includes {target}: common/ includes no section")
    if own_top == HOST and their_top in SECTIONS and not their_gui:
        breaks.append(f"includes {target}: frame/ includes a section's windows only")
    if own_top in SECTIONS | {SHARED} and not own_gui and (their_gui or their_top == HOST):
        breaks.append(f"includes {target}: plain logic includes no window")
    return breaks


def circles(edges):
    """The strongly connected groups of more than one file (Tarjan, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in list(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return sorted(found)


if __name__ == "__main__":
    sys.exit(main())
