"""Makes the vision module's four test firmware packages: small, deterministic.

Usage: make_kfpkg.py FOLDER  (writes FOLDER/<kind>/UPDATE.kfpkg)
"""

import json
import os
import random
import sys
import zipfile

KINDS = ["K210_FACE", "K210_LEARN", "K210_CARD", "K210_LANE"]


def main(folder):
    for number, kind in enumerate(KINDS):
        rng = random.Random(kind)
        # A program of a few data packets and a model at a second address.
        files = [(0x000000, kind.lower() + ".bin", rng.randbytes(9000 + 1000 * number)),
                 (0x300000, kind.lower() + ".kmodel", rng.randbytes(5000))]
        listing = {"version": "0.9.%d" % number, "kind": kind,
                   "files": [{"address": address, "bin": name} for address, name, _ in files]}
        target = os.path.join(folder, kind, "UPDATE.kfpkg")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with zipfile.ZipFile(target + ".part", "w", zipfile.ZIP_DEFLATED) as archive:
            archive.writestr("flash-list.json", json.dumps(listing, indent=1))
            for _, name, data in files:
                archive.writestr(name, data)
        os.replace(target + ".part", target)


if __name__ == "__main__":
    main(sys.argv[1])
