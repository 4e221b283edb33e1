#!/usr/bin/env python3
"""Sets apart the reports in which the leak checker itself crashed, and names the failed tests that
failed only for that reason, so that scripts/sanitized-tests.sh can run those once more.

At a process's exit the leak checker stops every thread of the process from a tracer thread of its
own and reads their stacks. Under heavy load that tracer has crashed while a thread was ending
("Tracer caught signal 11" then "LeakSanitizer has encountered a fatal error"): no leak was checked
and nothing was found, yet the process exits with the checker's failure code and its test fails.
Such a report holds no finding, so it is moved out of the reports folder (into
sanitizer-tool-failures beside it) and listed; a report with a finding is never moved.

    sanitizer-tool-failures.py BUILD_DIR REPORTS_DIR

Prints the numbers of the failed tests to run again, space-separated, and only when every failed
test ran a program whose leak checker crashed; with any other failed test it prints nothing, and
the failure stands as it is.
"""
import json
import pathlib
import shutil
import subprocess
import sys

TOOL_FAILURE = "LeakSanitizer has encountered a fatal error"
FINDINGS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


def is_tool_failure(text):
    return TOOL_FAILURE in text and not any(f in text for f in FINDINGS)


def program_of(report):
    # Reports are named report.<program>.<pid> (log_exe_name=1).
    return report.name[len("report."):].rsplit(".", 1)[0]


def failed_tests(build):
    log = build / "Testing" / "Temporary" / "LastTestsFailed.log"
    if not log.exists():
        return {}
    tests = {}
    for line in log.read_text().splitlines():
        number, _, name = line.partition(":")
        if number.isdigit():
            tests[int(number)] = name
    return tests


def programs_of_tests(build):
    listing = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                             capture_output=True, text=True).stdout
    tests = json.loads(listing)["tests"]
    return {i + 1: pathlib.Path(t["command"][0]).name for i, t in enumerate(tests) if t.get("command")}


def main():
    build, reports = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    crashed = set()
    aside = reports.parent / "sanitizer-tool-failures"
    for report in sorted(reports.glob("report.*")):
        text = report.read_text(errors="replace")
        if not is_tool_failure(text):
            continue
        aside.mkdir(exist_ok=True)
        shutil.move(str(report), aside / report.name)
        crashed.add(program_of(report))
        sys.stderr.write(f"The leak checker crashed in {report.name} (no finding):\n{text}")

    failed = failed_tests(build)
    if not failed or not crashed:
        return
    programs = programs_of_tests(build)
    if all(programs.get(number) in crashed for number in failed):
        print(" ".join(str(number) for number in sorted(failed)))


if __name__ == "__main__":
    main()
