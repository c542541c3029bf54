# Builds the Python module through CMake: `pip install .` (with Debian's
# setuptools: `pip install --no-build-isolation .`). Only the module's
# target is built, in a build tree of its own.
import os
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        source = os.path.dirname(os.path.abspath(__file__))
        out = os.path.dirname(os.path.abspath(self.get_ext_fullpath(ext.name)))
        # Apart from the build tree of `make`, which may be configured otherwise.
        build = os.path.join(source, "build-python")
        os.makedirs(build, exist_ok=True)
        subprocess.check_call([
            "cmake", "-S", source, "-B", build, "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF",
            "-DPython_EXECUTABLE=" + sys.executable, "-DCMAKE_LIBRARY_OUTPUT_DIRECTORY=" + out,
        ])
        subprocess.check_call(["cmake", "--build", build, "--target", "ombrelixpy", "-j", str(os.cpu_count() or 2)])
        built = os.path.join(build, "python", os.path.basename(self.get_ext_fullpath(ext.name)))
        os.makedirs(out, exist_ok=True)
        self.copy_file(built, self.get_ext_fullpath(ext.name))


setup(ext_modules=[CMakeExtension("ombrelix")], cmdclass={"build_ext": CMakeBuild}, zip_safe=False)
