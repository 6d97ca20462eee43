#!/usr/bin/env python3
"""Installs the built tree as a user would, into a staging directory (DESTDIR) under a prefix
other than the configured one, and checks the installed programs (orvel-console, tembrix) and desktop files:

- the installed orvel-console, run from an unrelated directory without ORVEL_HOME, finds its data
  beside itself (bin/../share/orvel): SHOW SCALE names "unison" and "octave", SHOW SETTINGS names
  the installed interval-name file;
- it writes its settings file "orvel.ini" into the run's $XDG_CONFIG_HOME/orvel and nothing into
  share/orvel, both when share/orvel is writable and when it is read-only (run as "nobody" when
  the check runs as root, whom permission bits do not stop); the settings of a file that an
  earlier version left in share/orvel are kept there, and the file is moved away when it can be;
- the desktop entries pass desktop-file-validate; the MIME package is well-formed XML (xmllint)
  and update-mime-database reads it into a type for "*.orv";
- the icons are where the hicolor theme looks for them.

Usage: check_install.py BUILD_DIR SOURCE_DIR   (a CTest of ./test.sh). Exits 1 on a failure."""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def run(arguments, **options):
    return subprocess.run(arguments, capture_output=True, text=True, **options)


def files_below(directory):
    """Every file and folder below directory, as paths relative to it."""
    return {path.relative_to(directory) for path in directory.rglob("*")}


def nobody():
    """The options that run a program as "nobody" when this check runs as root, else none."""
    return dict(user=65534, group=65534, extra_groups=[]) if os.geteuid() == 0 else {}


def check_settings_place(root, scratch, name, read_only):
    """Runs the installed console with a home and configuration of its own, where share/orvel
    holds a settings file of an earlier version, and checks where the settings went: into the
    configuration directory, whose "orvel.ini" holds the earlier settings; the old file is moved
    away from a writable share/orvel and stays in a read-only one, which gets nothing new."""
    data = root / "share" / "orvel"
    home = scratch / name
    home.mkdir()
    config = home / "config"
    old_settings = data / "orvel.ini"
    old_settings.write_text("Earlier_Version_Setting 7\n")
    before = files_below(data) - ({Path("orvel.ini")} if not read_only else set())
    options = {}
    if read_only:
        for path in [data, *data.rglob("*")]:
            path.chmod(path.stat().st_mode & ~0o222)
        options = nobody()
        if options:
            os.chown(home, 65534, 65534)
    env = {k: v for k, v in os.environ.items() if k not in ("ORVEL_HOME", "XDG_CONFIG_HOME")}
    env.update(HOME=str(home), XDG_CONFIG_HOME=str(config))
    try:
        out = run([str(root / "bin" / "orvel-console")], input="equaltemp 12 2/1\nexit\n",
                  cwd=home, env=env, **options)
    finally:
        if read_only:
            for path in [data, *data.rglob("*")]:
                path.chmod(path.stat().st_mode | 0o200)
    where = f"{name} prefix"
    check(out.returncode == 0, f"{where}: orvel-console exited with {out.returncode}: {out.stderr}")
    own = config / "orvel" / "orvel.ini"
    if check(own.exists(), f"{where}: no settings file {own}; stderr: {out.stderr}"):
        text = own.read_text()
        check("maintained by Orvel" in text, f"{where}: {own} is not a settings file Orvel wrote:\n{text}")
        check("Earlier_Version_Setting 7" in text, f"{where}: the earlier settings are lost:\n{text}")
    check(old_settings.exists() == read_only,
          f"{where}: {old_settings} " + ("is gone" if read_only else "was not moved"))
    after = files_below(data)
    check(after == before, f"{where}: share/orvel changed: {sorted(map(str, after ^ before))}")
    old_settings.unlink(missing_ok=True)


def main(build, source):
    with tempfile.TemporaryDirectory(prefix="orvel-install-") as scratch:
        scratch = Path(scratch)
        stage, prefix = scratch / "stage", "/opt/orvel-elsewhere"
        env = dict(os.environ, DESTDIR=str(stage))
        done = run(["cmake", "--install", str(build), "--prefix", prefix], env=env)
        if not check(done.returncode == 0, "cmake --install failed:\n" + done.stdout + done.stderr):
            return
        root = stage / prefix.lstrip("/")
        share = root / "share"

        # The console from an unrelated directory, with a home and configuration of its own.
        elsewhere, home = scratch / "elsewhere", scratch / "home"
        elsewhere.mkdir()
        home.mkdir()
        console_env = {k: v for k, v in os.environ.items() if k not in ("ORVEL_HOME", "XDG_CONFIG_HOME")}
        console_env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"))
        script = "equaltemp 12 2/1\nshow scale\nshow settings\nexit\n"
        out = run([str(root / "bin" / "orvel-console")], input=script, cwd=elsewhere, env=console_env)
        text = out.stdout
        check(out.returncode == 0, f"orvel-console exited with {out.returncode}: {out.stderr}")
        check(" unison" in text, "SHOW SCALE of the installed console names no unison:\n" + text[:2000])
        check(" octave" in text and "1 octave" not in text,
              "SHOW SCALE of the installed console does not name the octave:\n" + text[:2000])
        interval_file = share / "orvel" / "intnam.par"
        check(f"interval name file      : {interval_file}" in text,
              f"SHOW SETTINGS does not name {interval_file}:\n" + text[:3000])
        check((home / ".config" / "orvel" / "orvel.ini").exists(), "EXIT wrote no settings in $XDG_CONFIG_HOME/orvel")
        check(not (share / "orvel" / "orvel.ini").exists(), "EXIT wrote settings into share/orvel")

        # Where the settings go, in a writable and then in a read-only installation.
        scratch.chmod(0o755)
        check_settings_place(root, scratch, "writable", read_only=False)
        check_settings_place(root, scratch, "read-only", read_only=True)

        # Desktop entries, MIME package and icons.
        applications = share / "applications"
        entries = [applications / "orvel.desktop", applications / "tembrix.desktop"]
        check((root / "bin" / "tembrix").exists(), "bin/tembrix not installed")
        for entry in entries:
            if check(entry.exists(), f"{entry} not installed"):
                valid = run(["desktop-file-validate", str(entry)])
                check(valid.returncode == 0 and not valid.stdout.strip(),
                      f"desktop-file-validate {entry}: {valid.stdout}{valid.stderr}")
        package = share / "mime" / "packages" / "orvel.xml"
        if check(package.exists(), f"{package} not installed"):
            lint = run(["xmllint", "--noout", str(package)])
            check(lint.returncode == 0, f"xmllint {package}: {lint.stderr}")
            database = scratch / "mime"
            (database / "packages").mkdir(parents=True)
            shutil.copy(package, database / "packages")
            update = run(["update-mime-database", str(database)])
            check(update.returncode == 0, f"update-mime-database: {update.stderr}")
            globs = (database / "globs2").read_text() if (database / "globs2").exists() else ""
            check("text/x-orvel-scale:*.orv" in globs, "no glob *.orv for text/x-orvel-scale:\n" + globs)
        for size in ("48x48", "128x128", "256x256"):
            check((share / "icons" / "hicolor" / size / "apps" / "orvel.png").exists(), f"no {size} icon")
        check((share / "icons" / "hicolor" / "scalable" / "apps" / "orvel.svg").exists(), "no scalable icon")
        for size in ("48x48", "128x128", "256x256"):
            check((share / "icons" / "hicolor" / size / "apps" / "tembrix.png").exists(), f"no {size} icon of tembrix")
        check((share / "icons" / "hicolor" / "scalable" / "apps" / "tembrix.svg").exists(), "no scalable icon of tembrix")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    main(Path(sys.argv[1]), sys.argv[2])
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)
