#!/usr/bin/env python3
"""The layer drawing in docs/development.md names exactly the links of the CMake files:
every library or tool of ours with its direct target_link_libraries of ours."""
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
if faults:
    print("\n".join(faults))
    sys.exit(1)
print(f"{len(drawn)} targets drawn as they link")
