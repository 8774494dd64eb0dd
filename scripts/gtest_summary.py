#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""One line about a GoogleTest run from its XML report: how many tests ran,
passed, were skipped and failed; then one line per skipped test with its
reason. Exits 1 when the report is missing or a test failed."""
import re
import sys
import xml.etree.ElementTree as ElementTree


def skip_reason(case):
    """The text GTEST_SKIP() was given, without the file:line before it."""
    element = case.find("skipped")
    message = element.get("message", "") if element is not None else ""
    lines = [line for line in message.splitlines() if line.strip()]
    if lines and re.fullmatch(r".*:\d+", lines[0]):
        lines = lines[1:]
    return " ".join(lines) or "no reason given"


def main(path):
    try:
        cases = ElementTree.parse(path).getroot().iter("testcase")
    except (OSError, ElementTree.ParseError) as error:
        print(f"no test report ({error})")
        return 1
    total = passed = 0
    skipped, failed = [], []
    for case in cases:
        total += 1
        name = f"{case.get('classname')}.{case.get('name')}"
        if case.find("failure") is not None:
            failed.append(name)
        elif case.get("status") != "run":
            skipped.append(f"{name}: disabled in the source")
        elif case.get("result") == "skipped":
            skipped.append(f"{name}: {skip_reason(case)}")
        else:
            passed += 1
    print(f"{total} tests: {passed} passed, {len(skipped)} skipped, "
          f"{len(failed)} failed")
    for line in skipped:
        print(f"      skipped {line}")
    for name in failed:
        print(f"      FAILED {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
