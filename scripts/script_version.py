"""The project's version, as CMakeLists.txt's project() gives it, for the scripts' --version."""
import os
import re


def project_version():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        match = re.search(r"project\(cardclient VERSION ([0-9.]+)", f.read())
    return match.group(1) if match else "unknown"
