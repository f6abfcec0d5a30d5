#!/usr/bin/env python3
"""Mutation check: makes one-line changes to the game's code, one at a time, builds, runs
the tests, and lists the changes no test noticed (the survivors).

Run by hand (it is slow: one build and test run per change), not in CI:

    tools/mutate.py --folders makeup dressup photo --sample 40 --seed 3 \\
        --programs makeup_tests dressup_tests photo_tests chain_tests --golden

It works on a copy of the checkout (under --work, default /tmp/zarimo-mutate), so the
checkout itself is never touched, and builds that copy with the dev preset. A change is
one of: a number made one larger (or a decimal one a tenth larger), a quoted file name
with one letter changed, true and false swapped, a comparison turned round (== and !=,
< and <=, > and >=). Lines that are comments, includes or log formats are left alone.

--list FILE plays the changes written in FILE instead, one a line, four fields apart by
tabs (C++ has colons of its own):
    path<TAB>line<TAB>old text<TAB>new text
(the old text must occur on that line; --dry-run prints the same form). --dry-run only prints the changes it would make.
The report (stdout, and --report FILE) lists every change with "killed" (a build error
or a failing test) or "SURVIVED".
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

NUMBER = re.compile(r"(?<![\w.])(\d+\.\d+|\d+)(f?)(?![\w.])")
PICTURE_OR_SOUND = re.compile(r'"([^"\n]*?\.(?:png|mp3|plist))"')
SWAPS = [(" == ", " != "), (" != ", " == "), (" <= ", " < "), (" < ", " <= "),
         (" >= ", " > "), (" > ", " >= "), ("true", "false"), ("false", "true")]


def skip_line(text):
    s = text.strip()
    return (not s or s.startswith("//") or s.startswith("#") or s.startswith("*")
            or "log(" in s or "logWarning(" in s or "logError(" in s
            or "static_assert" in s)


def mutants_of_line(path, number, text):
    """Every single change this tool knows for one line."""
    out = []
    code = text.split("//")[0]
    for m in NUMBER.finditer(code):
        old = m.group(0)
        value = m.group(1)
        if "." in value:
            v = float(value)
            new = "%g" % (v + 0.1 if v < 10 else v * 1.1)
            if "." not in new:
                new += ".0"
        else:
            # Small counts one more; larger values (places, sizes, times in frames) a
            # tenth more, so that the change is one a player would see.
            v = int(value)
            new = str(v + 1 if v < 10 else v + max(1, v // 10))
        out.append((path, number, old, new + m.group(2), m.start()))
    for m in PICTURE_OR_SOUND.finditer(code):
        name = m.group(1)
        # One letter of the name changed: the file the game asks for is another one.
        at = max(0, name.rfind(".") - 1)
        if at < len(name) and name[at].isalnum():
            changed = name[:at] + ("x" if name[at] != "x" else "y") + name[at + 1:]
            out.append((path, number, '"%s"' % name, '"%s"' % changed, m.start()))
    for old, new in SWAPS:
        at = code.find(old)
        if at >= 0 and (old not in ("true", "false") or re.search(r"\b%s\b" % old, code)):
            out.append((path, number, old, new, at))
    return out


def find_mutants(folders):
    found = []
    for folder in folders:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for f in sorted(files):
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(base, f), ROOT)
                with open(os.path.join(ROOT, path), encoding="utf-8") as src:
                    lines = src.read().split("\n")
                in_block = False
                for i, text in enumerate(lines, 1):
                    if "/*" in text:
                        in_block = True
                    if in_block:
                        in_block = "*/" not in text
                        continue
                    if not skip_line(text):
                        found.extend(mutants_of_line(path, i, text))
    return found


def read_list(path):
    out = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            if not raw or raw.startswith("#"):
                continue
            file, line, old, new = raw.split("\t", 3)
            out.append((file, int(line), old, new, None))
    return out


def apply(work, mutant):
    """Changes the line in the copy; returns the original text of the file."""
    path, number, old, new, at = mutant
    full = os.path.join(work, path)
    with open(full, encoding="utf-8") as f:
        original = f.read()
    lines = original.split("\n")
    line = lines[number - 1]
    if at is None or line[at:at + len(old)] != old:
        at = line.find(old)
    if at < 0:
        raise ValueError("%s:%d does not hold %r" % (path, number, old))
    lines[number - 1] = line[:at] + new + line[at + len(old):]
    with open(full, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    return original


def sync(source, copy):
    """Copies the checkout (without its builds and history) over the copy; files that are
    unchanged keep their times, so the copy's build stays incremental."""
    for base, dirs, files in os.walk(source):
        rel = os.path.relpath(base, source)
        dirs[:] = [d for d in dirs if not (rel == "." and d in ("build", ".git"))]
        os.makedirs(os.path.join(copy, rel), exist_ok=True)
        for f in files:
            s, d = os.path.join(base, f), os.path.join(copy, rel, f)
            if os.path.exists(d):
                with open(s, "rb") as x, open(d, "rb") as y:
                    if x.read() == y.read():
                        continue
            shutil.copy2(s, d)


def run(cmd, cwd, timeout):
    try:
        r = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           timeout=timeout, shell=isinstance(cmd, str))
        return r.returncode, r.stdout.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return -1, "timed out"


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--folders", nargs="*", default=["makeup", "dressup", "photo"])
    p.add_argument("--list", help="changes to play: path, line, old, new a line, tab apart")
    p.add_argument("--sample", type=int, default=0, help="play this many, drawn at random")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--programs", nargs="*", default=[],
                   help="test programs to run (names under build/dev/tests); default: ctest")
    p.add_argument("--golden", action="store_true", help="also run the golden traces")
    p.add_argument("--ctest", default="", help="ctest -R regex when no --programs")
    p.add_argument("--work", default="/tmp/zarimo-mutate")
    p.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    p.add_argument("--report")
    p.add_argument("--dry-run", action="store_true")
    a = p.parse_args()

    mutants = read_list(a.list) if a.list else find_mutants(a.folders)
    if a.sample and a.sample < len(mutants):
        mutants = random.Random(a.seed).sample(mutants, a.sample)
    if a.dry_run:
        for m in mutants:
            print("%s\t%d\t%s\t%s" % m[:4])
        print("%d changes" % len(mutants), file=sys.stderr)
        return 0

    # A copy of the checkout, its build kept from run to run.
    os.makedirs(a.work, exist_ok=True)
    src = os.path.join(a.work, "src")
    sync(ROOT, src)
    build = os.path.join(src, "build", "dev")
    code, out = run(["cmake", "--preset", "dev"], src, 600)
    if code != 0:
        print(out)
        return 2
    targets = a.programs + (["zarimo"] if a.golden else [])
    build_cmd = ["cmake", "--build", "--preset", "dev", "-j", str(a.jobs)]
    if targets:
        build_cmd += ["--target"] + targets
    code, out = run(build_cmd, src, 3600)
    if code != 0:
        print("the unchanged copy does not build:\n" + out[-3000:])
        return 2

    def test():
        if a.programs:
            for prog in a.programs:
                exe = None
                for base, _, files in os.walk(os.path.join(build, "tests")):
                    if prog in files:
                        exe = os.path.join(base, prog)
                if not exe:
                    return 1, "no test program " + prog
                env = dict(os.environ, ZARIMO_ASSET_DIR=os.path.join(build, "assets"))
                r = subprocess.run([exe, "--gtest_fail_fast", "--gtest_brief=1"], cwd=build,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env,
                                   timeout=900)
                if r.returncode != 0:
                    return r.returncode, prog + " failed"
        if a.golden or not a.programs:
            cmd = ["ctest", "--preset", "dev", "-j", str(a.jobs), "--stop-on-failure"]
            if a.golden and a.programs:
                cmd += ["-L", "golden"]
            elif a.ctest:
                cmd += ["-R", a.ctest]
            return run(cmd, src, 3600)
        return 0, ""

    code, out = test()
    if code != 0:
        print("the unchanged copy fails its tests: " + out[-2000:])
        return 2

    results = []
    for n, m in enumerate(mutants, 1):
        started = time.time()
        try:
            original = apply(src, m)
        except ValueError as e:
            print("skipped: %s" % e)
            continue
        try:
            code, out = run(build_cmd, src, 1800)
            verdict = "killed (build)" if code != 0 else None
            if verdict is None:
                code, out = test()
                verdict = "killed" if code != 0 else "SURVIVED"
        finally:
            with open(os.path.join(src, m[0]), "w", encoding="utf-8") as f:
                f.write(original)
        line = "%-15s %s:%d: %s -> %s" % (verdict, m[0], m[1], m[2], m[3])
        results.append((verdict, line))
        print("[%d/%d %.0fs] %s" % (n, len(mutants), time.time() - started, line), flush=True)
    # Put the copy's build back to the unchanged code for the next run.
    run(build_cmd, src, 1800)

    survivors = [l for v, l in results if v == "SURVIVED"]
    report = ["%d changes, %d killed, %d survived" %
              (len(results), len(results) - len(survivors), len(survivors)), ""]
    report += ["survivors:"] + survivors if survivors else ["no survivors"]
    text = "\n".join(report) + "\n"
    print("\n" + text)
    if a.report:
        with open(a.report, "w", encoding="utf-8") as f:
            f.write(text + "\nall:\n" + "\n".join(l for _, l in results) + "\n")
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
