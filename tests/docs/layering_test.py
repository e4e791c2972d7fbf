#!/usr/bin/env python3
"""The layer drawing in docs/development.md names exactly the links of the CMake files:
every library or tool of ours with its direct target_link_libraries of ours. The links
run one way, and the libraries' includes follow them."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
text = (root / "docs/development.md").read_text(encoding="utf-8")
block = text.split("<!-- layering: begin -->")[1].split("<!-- layering: end -->")[0]
drawn = {}
for line in block.splitlines():
    if "→" not in line:
        continue
    name, links = line.split("→", 1)
    drawn[name.strip()] = {l.strip() for l in links.split(",") if l.strip()}

ours = set()
links = {}
for cmake in list((root / "studio").rglob("CMakeLists.txt")) + list((root / "platform").rglob("CMakeLists.txt")):
    body = re.sub(r"#[^\n]*", "", cmake.read_text(encoding="utf-8"))
    for m in re.finditer(r"add_(?:library|executable)\(\s*([\w-]+)", body):
        ours.add(m.group(1))
    for m in re.finditer(r"target_link_libraries\(\s*([\w-]+)([^)]*(?:\)[^)\n]*)?)\)", body):
        links.setdefault(m.group(1), set()).update(re.findall(r"\btf_\w+", m.group(2)))
# Only the studio's libraries and the simulator's; tools of their own (Qt only) are not drawn.
wanted = {t for t in ours if t.startswith("tf_") or t in ("tile-foundry", "controller-sim")}
wanted.discard("tf_iconrender")
links["tile-foundry"] = links.get("tile-foundry", set())
faults = []
for target in sorted(wanted | set(drawn)):
    real = {l for l in links.get(target, set()) if l in wanted}
    if target not in drawn:
        faults.append(f"{target} is not drawn (links {sorted(real)})")
    elif target not in wanted:
        faults.append(f"{target} is drawn but is no target of ours")
    elif drawn[target] != real:
        faults.append(f"{target}: drawn {sorted(drawn[target])}, CMake links {sorted(real)}")

# No arrow runs back up: the links form no cycle but the one the catalogue and its tables
# are drawn with.
def reach(start):
    seen, todo = set(), [start]
    while todo:
        for nxt in links.get(todo.pop(), set()) & wanted:
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen

closure = {t: reach(t) for t in wanted}
for target in sorted(wanted):
    for other in sorted(closure[target]):
        if target < other and target in closure[other] and {target, other} != {"tf_catalogue", "tf_tables"}:
            faults.append(f"{target} and {other} link each other")

# Every header a library's sources include by name is its own or one of a library it
# links (directly or through others): no folder reaches into one above it.
folder_of = {}
for cmake in (root / "studio").rglob("CMakeLists.txt"):
    body = re.sub(r"#[^\n]*", "", cmake.read_text(encoding="utf-8"))
    m = re.search(r"add_library\(\s*(tf_\w+)", body)
    if m:
        folder_of[m.group(1)] = cmake.parent
library_in = {folder: lib for lib, folder in folder_of.items()}
headers = {}
for folder in library_in:
    for header in folder.glob("*.h"):
        headers.setdefault(header.name, set()).add(folder)
for folder, lib in sorted(library_in.items()):
    allowed = {folder} | {folder_of[l] for l in closure.get(lib, set()) if l in folder_of}
    for source in sorted(list(folder.glob("*.cpp")) + list(folder.glob("*.h"))):
        for name in re.findall(r'^\s*#\s*include\s+"([^"]+)"', source.read_text(encoding="utf-8"), re.M):
            if "/" in name:
                faults.append(f"{source.relative_to(root)} includes {name} by a path")
                continue
            places = headers.get(name)
            if places and not places & allowed:
                owners = sorted(library_in[p] for p in places)
                faults.append(f"{source.relative_to(root)} ({lib}) includes {name} of {', '.join(owners)}")

if faults:
    print("\n".join(faults))
    sys.exit(1)
print(f"{len(drawn)} targets drawn as they link; their includes follow the links")
