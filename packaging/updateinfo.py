#!/usr/bin/env python3
"""Writes the record of the resources a studio ships, UpdateInfo.json of its application folder.

    updateinfo.py OUTPUT VERSION APP_VERSION RESOURCE_FOLDER...

The record's Hash is the revision of those resources: an MD5 over every file below the folders
(relative path and content, in path order), so another set of resources has another hash. Its
CheckSum is the one the studio checks before it shows the version: MD5 over the version as four
bytes little-endian, the studio version and the hash in UTF-8, in lowercase hexadecimal.
"""

import hashlib
import json
import os
import struct
import sys


def resource_hash(folders):
    digest = hashlib.md5()
    for folder in folders:
        base = os.path.basename(os.path.normpath(folder))
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(root, name)
                digest.update((base + "/" + os.path.relpath(path, folder)).replace(os.sep, "/").encode())
                with open(path, "rb") as f:
                    digest.update(f.read())
    return digest.hexdigest()


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    output, version, app_version = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    resources = resource_hash(sys.argv[4:])
    check = hashlib.md5(struct.pack("<i", version) + app_version.encode() + resources.encode()).hexdigest()
    record = {"Version": version, "AppVersion": app_version, "Hash": resources, "CheckSum": check,
              "Description": {}}
    text = json.dumps(record, indent=4) + "\n"
    if os.path.exists(output):
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(output + ".part", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main()
