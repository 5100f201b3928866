#!/usr/bin/python3
"""What the package needs is what it declares.

  declared_dependencies.py PACKAGE_DIR

- Its build: every file of the system that the build used (the headers
  its compilations read, the libraries its links name, the programs its
  commands run) belongs to a package that debian/control's Build-Depends
  bring in, with build-essential and the essential packages, as a build
  daemon installs them.
- The program: one of the faces its layout was made for comes from a
  package that the .deb's Depends bring in: without it, the text is drawn
  in another font, and the controls no longer fit it.

Dependencies are followed as a fresh install resolves them: of
alternatives, the first; a virtual package, by the installed package that
provides it.
"""
import glob
import os
import re
import subprocess
import sys

DESIGN_FACES = ("MS Sans Serif", "Liberation Sans", "Arimo", "Arial")


def installed_packages():
    """Name -> (depends field, provides field) of every installed package,
    and the essential ones."""
    output = subprocess.run(
        ["dpkg-query", "-W", "-f",
         "${Package}\t${db:Status-Status}\t${Essential}\t${Pre-Depends}, ${Depends}\t${Provides}\n"],
        capture_output=True, text=True, check=True).stdout
    packages, essential = {}, []
    for line in output.splitlines():
        name, status, is_essential, depends, provides = line.split("\t")
        if status != "installed":
            continue
        packages[name] = (depends, provides)
        if is_essential == "yes":
            essential.append(name)
    return packages, essential


def first_alternatives(field):
    """The first alternative of each relation, without version or arch."""
    names = []
    for relation in field.split(","):
        first = relation.split("|")[0].strip()
        if first:
            names.append(re.split(r"[\s(:\[]", first, maxsplit=1)[0])
    return names


def closure(roots, packages):
    providers = {}
    for name, (_, provides) in packages.items():
        for provided in first_alternatives(provides.replace("|", ",")):
            providers.setdefault(provided, name)
    seen, pending = set(), list(roots)
    while pending:
        name = pending.pop()
        if name not in packages:
            name = providers.get(name)
        if name is None or name in seen:
            continue
        seen.add(name)
        pending.extend(first_alternatives(packages[name][0]))
    return seen


def owners(paths):
    """Path -> owning package, for the files that a package owns (by the
    path, or where it is a link, by what it leads to)."""
    candidates = {}
    for path in paths:
        for candidate in (path, os.path.realpath(path)):
            candidates.setdefault(candidate, path)
    result = subprocess.run(["dpkg-query", "-S", *candidates],
                            capture_output=True, text=True)
    found = {}
    for line in result.stdout.splitlines():
        package, _, owned = line.partition(": ")
        if owned in candidates and not package.startswith("diversion by"):
            found.setdefault(candidates[owned], package.split(",")[0].split(":")[0].strip())
    return found


def used_by_build(build_folder):
    """The headers that the build's compilations read, the libraries that
    its links name and the programs that its commands run."""
    deps = subprocess.run(["ninja", "-C", build_folder, "-t", "deps"],
                          capture_output=True, text=True, check=True).stdout
    commands = subprocess.run(["ninja", "-C", build_folder, "-t", "commands"],
                              capture_output=True, text=True, check=True).stdout
    used = {line.strip() for line in deps.splitlines() if line.startswith("    /")}
    used |= set(re.findall(r"(?:^| )(/[^ ]+\.(?:so|a)(?:\.[0-9.]+)?)(?= |$)", commands, re.MULTILINE))
    used |= {command.split()[0] for command in commands.splitlines()
             if command.startswith("/")}
    return sorted(path for path in used
                  if path.startswith(("/usr/", "/lib")) and os.path.isfile(path))


def control_field(text, field):
    match = re.search(rf"^{field}:(.*(?:\n[ \t].*)*)", text, re.MULTILINE)
    return match.group(1) if match else ""


def main():
    package_dir = sys.argv[1]
    failures = []
    packages, essential = installed_packages()

    trees = glob.glob(os.path.join(package_dir, "debian", "rozvinka-*"))
    caches = glob.glob(os.path.join(trees[0], "obj-*", "CMakeCache.txt")) if trees else []
    if not caches:
        print(f"FAIL: no CMake cache of the package's build under {package_dir}/debian")
        return 1
    with open(os.path.join(trees[0], "debian", "control")) as control:
        build_depends = control_field(control.read(), "Build-Depends")
    allowed = closure(first_alternatives(build_depends) + ["build-essential"] + essential, packages)
    found = used_by_build(os.path.dirname(caches[0]))
    undeclared = {}
    for path, package in sorted(owners(found).items()):
        if package not in allowed:
            undeclared.setdefault(package, []).append(path)
    for package, paths in sorted(undeclared.items()):
        failures.append(f"the package's build uses {len(paths)} files of {package} ({paths[0]}, ...), "
                        "which debian/control's Build-Depends do not bring in")

    debs = glob.glob(os.path.join(package_dir, "rozvinka_*.deb"))
    if len(debs) != 1:
        print(f"FAIL: no single package in {package_dir}")
        return 1
    depends = subprocess.run(["dpkg-deb", "-f", debs[0], "Pre-Depends", "Depends"],
                             capture_output=True, text=True, check=True).stdout
    needed = closure(first_alternatives(",".join(
        line.split(":", 1)[1] for line in depends.splitlines() if ":" in line)), packages)
    font_files = subprocess.run(["fc-list", ":", "family", "file"],
                                capture_output=True, text=True, check=True).stdout
    design_files = []
    for line in font_files.splitlines():
        file, _, families = line.partition(": ")
        if any(family.strip() in DESIGN_FACES for family in families.split(",")):
            design_files.append(file)
    face_packages = set(owners(design_files).values())
    if not face_packages & needed:
        failures.append("no face of the design (" + ", ".join(DESIGN_FACES) + ") comes with "
                        "the package's Depends; installed ones come from: "
                        + (", ".join(sorted(face_packages)) or "nothing"))

    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        return 1
    print(f"PASS: the build found {len(found)} paths, all declared; "
          f"the design's face comes with {', '.join(sorted(face_packages & needed))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
