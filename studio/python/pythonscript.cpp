// Python's headers first: Qt's "slots" macro clashes with a field name in them.
#include <pybind11/embed.h>

#include "pythonscript.h"
#include "serialdevicepath.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <functional>

namespace py = pybind11;

namespace {

PythonScript *g_instance = nullptr;
// Empty stands for the folder of the running executable, which applicationFolder() then looks up
// on each call.
QString g_applicationFolder;

// Python's sys.stdout and sys.stderr: each write goes to the bridge's buffers and log.
struct OutputStream
{
    // Tells the two streams apart: false sends text to stdout, and init() sets it on the object it
    // installs as sys.stderr.
    bool error = false;

    void write(const std::string &p_text) const
    {
        const QString text = QString::fromStdString(p_text);
        // Python code can still print when there is no instance, as after destroyInstance(); such
        // text is dropped.
        if (!g_instance)
            return;
        if (error)
            g_instance->onPythonStdErr(text);
        else
            g_instance->onPythonStdOut(text);
    }
};

// Prints a Python exception to sys.stderr the way the interpreter does. Unlike
// PyErr_Print this does not end the process on SystemExit.
void printException(py::error_already_set &p_error)
{
    try {
        // Parts of the exception can be missing, for instance the traceback when no Python frame
        // was involved; print_exception() then gets None in place of a null handle.
        const auto orNone = [](const py::object &p_object) { return p_object ? p_object : py::none(); };
        py::module_::import("traceback").attr("print_exception")(orNone(p_error.type()), orNone(p_error.value()),
                                                                 orNone(p_error.trace()));
    } catch (const std::exception &) {
        // Used when the traceback module itself fails. It goes straight to the bridge, as
        // sys.stderr may be what is broken.
        g_instance->onPythonStdErr(QString::fromUtf8(p_error.what()) + QLatin1Char('\n'));
    }
}

// Runs one step against the interpreter; a Python exception is reported on stderr.
bool guarded(const std::function<void()> &p_step)
{
    // Exceptions end here and become false, so the calling methods can go on to emit their
    // signals. error_already_set derives from std::exception and has to be caught first, or the
    // traceback would be lost.
    try {
        p_step();
        return true;
    } catch (py::error_already_set &error) {
        printException(error);
        return false;
    } catch (const std::exception &error) {
        g_instance->onPythonStdErr(QString::fromUtf8(error.what()) + QLatin1Char('\n'));
        return false;
    }
}

py::object compileFile(const QString &p_path)
{
    // Read as bytes, so that compile() itself honours an encoding line in the script. The path
    // given to compile() is the file name shown in tracebacks.
    const py::object source = py::module_::import("io").attr("open")(p_path.toStdString(), "rb").attr("read")();
    return py::module_::import("builtins").attr("compile")(source, p_path.toStdString(), "exec");
}

// A fresh module made from a script file: the file runs anew on every call.
py::module_ moduleFromFile(const char *p_name, const QString &p_path)
{
    // PyModule_New() returns a new reference, which is taken over without counting it again. The
    // module is not entered in sys.modules, so an earlier run leaves nothing behind in it. On null
    // a Python error is set, and error_already_set picks it up.
    py::module_ module = py::reinterpret_steal<py::module_>(PyModule_New(p_name));
    if (!module)
        throw py::error_already_set();
    module.attr("__file__") = p_path.toStdString();
    module.attr("__builtins__") = py::module_::import("builtins");
    const py::object code = compileFile(p_path);
    // The module's own dictionary serves as globals, so functions the script defines become
    // attributes that callers fetch, such as "convert".
    py::module_::import("builtins").attr("exec")(code, module.attr("__dict__"));
    return module;
}

} // namespace

// The macro registers the module during static initialisation. That has to happen before the
// interpreter starts, as built-in modules cannot be added later.
PYBIND11_EMBEDDED_MODULE(tf_python_stdio, m)
{
    py::class_<OutputStream>(m, "OutputStream")
        .def(py::init<>())
        .def("write", [](const OutputStream &p_stream, const std::string &p_text) {
            p_stream.write(p_text);
            return p_text.size();
        })
        .def("flush", [](const OutputStream &) {})
        .def_property_readonly("encoding", [](const OutputStream &) { return "utf-8"; });
}

PYBIND11_EMBEDDED_MODULE(kflashprogress, m)
{
    // pybind11 owns the object the factory returns and deletes it with the Python object, so
    // delete_KFlashProgress() is not needed here.
    py::class_<KFlashProgress>(m, "KFlashProgress")
        .def(py::init([]() { return KFlashProgressWrapper::shared()->new_KFlashProgress(); }))
        .def_static("callback", [](const std::string &p_fileTypeStr, int p_iteration, int p_total,
                                   const std::string &p_suffix) {
            // From the shared wrapper the numbers go to the listener set in init(), and so to
            // onProgress().
            KFlashProgressWrapper::shared()->static_KFlashProgress_callback(
                QString::fromStdString(p_fileTypeStr), p_iteration, p_total, QString::fromStdString(p_suffix));
        });
}

PythonScript *PythonScript::instance()
{
    return g_instance;
}

void PythonScript::createInstance()
{
    if (g_instance)
        return;
    // The pointer is set before init() runs, because text written and errors reported during
    // init() already go through it.
    g_instance = new PythonScript;
    g_instance->init();
}

void PythonScript::destroyInstance()
{
    // The wrapper holds a bare pointer, so it is cleared before the object is deleted. A different
    // listener is left in place.
    if (KFlashProgressWrapper::listener() == g_instance)
        KFlashProgressWrapper::setListener(nullptr);
    delete g_instance;
    g_instance = nullptr;
}

QString PythonScript::applicationFolder()
{
    return g_applicationFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_applicationFolder;
}

void PythonScript::setApplicationFolder(const QString &p_folder)
{
    g_applicationFolder = p_folder;
}

QString PythonScript::scriptFolder()
{
    return applicationFolder() + QStringLiteral("/python");
}

void PythonScript::init()
{
    const QString folder = scriptFolder();
    if (!Py_IsInitialized()) {
        // A Python runtime installed beside the studio (its standard library under
        // "python/lib") is used in place of the system's.
        if (QFileInfo(folder + QStringLiteral("/lib")).isDir()) {
            static std::wstring home;
            home = folder.toStdWString();
            PyConfig config;
            PyConfig_InitPythonConfig(&config);
            PyConfig_SetString(&config, &config.home, home.c_str());
            // Python's signal handlers stay off, as with the false in the other branch, so that
            // Ctrl+C keeps the effect it has for the application.
            config.install_signal_handlers = 0;
            py::initialize_interpreter(&config);
        } else {
            py::initialize_interpreter(false);
        }
    }
    // m_ready is true only when all steps succeed. An exception raised before sys.stderr is
    // replaced is printed to the interpreter's previous stderr and does not reach stdErrBuffer.
    m_ready = guarded([&] {
        py::module_ sys = py::module_::import("sys");
        py::module_ stdio = py::module_::import("tf_python_stdio");
        sys.attr("stdout") = stdio.attr("OutputStream")();
        py::object err = stdio.attr("OutputStream")();
        // The cast gives a reference to the C++ object inside the Python one, so the flag changes
        // in the stream that is installed, not in a copy.
        err.cast<OutputStream &>().error = true;
        sys.attr("stderr") = err;
        py::list path = sys.attr("path");
        // The test keeps a repeated init() from listing the folder twice. Appending puts it last,
        // so modules found in earlier folders take precedence.
        if (!path.contains(folder.toStdString()))
            path.append(folder.toStdString());
    });
    qInfo() << "Python Version" << Py_GetVersion();
    KFlashProgressWrapper::setListener(this);
}

void PythonScript::clearBuffers()
{
    // Cleared at the start of each job, so that the buffers hold the output of that job alone;
    // pytocConvert() relies on this when it returns stdErrBuffer as its error text.
    stdOutBuffer.clear();
    stdErrBuffer.clear();
}

bool PythonScript::compileSource(const QString &p_pyFile)
{
    clearBuffers();
    // The code object is discarded and nothing is run; a syntax error gives false and leaves its
    // report in stdErrBuffer.
    return guarded([&] { compileFile(p_pyFile); });
}

bool PythonScript::pytocConvert(const QString &p_pyFile, QString &p_errorText)
{
    clearBuffers();
    py::module_ module;
    // Loaded from disk on each call, so a changed script takes effect without a restart.
    if (!guarded([&] { module = moduleFromFile("pytoc.convert", scriptFolder() + QStringLiteral("/pytoc.py")); })) {
        p_errorText = QString::fromUtf8(stdErrBuffer);
        return false;
    }
    bool success = false;
    const bool called = guarded([&] {
        const py::object result = module.attr("convert")(p_pyFile.toStdString());
        // The result is read as a list or tuple of a success value and an optional message.
        // Anything else, or an empty one, leaves success false and p_errorText untouched; the
        // return leaves only the lambda, so called is still true.
        if (result.is_none() || !(py::isinstance<py::list>(result) || py::isinstance<py::tuple>(result)))
            return;
        const py::sequence items = result;
        if (items.size() == 0)
            return;
        success = py::bool_(items[0]);
        // str() turns a message of another type into text as well.
        if (!success && items.size() > 1)
            p_errorText = QString::fromStdString(py::str(items[1]).cast<std::string>());
    });
    if (!called) {
        // An exception in convert() is told apart from a reported failure: here the printed
        // traceback becomes the error text.
        p_errorText = QString::fromUtf8(stdErrBuffer);
        return false;
    }
    return success;
}

void PythonScript::pytoc(const QString &p_pyFile)
{
    QString errorText;
    const bool ok = pytocConvert(p_pyFile, errorText);
    emit pytocFinished(ok, errorText);
}

void PythonScript::kFlashDownload(const QString &p_portName, int p_baudrate, const QString &p_fileName)
{
    clearBuffers();
    // The script opens what it is given: only a serial device may reach it.
    const QString device = SerialDevicePath::resolve(p_portName);
    if (device.isEmpty()) {
        qWarning() << "not a serial device:" << p_portName;
        // Each way out of this method emits kFlashFinished once, so a receiver waiting for the end
        // also hears of a refusal.
        emit kFlashFinished(false);
        return;
    }
    py::module_ module;
    if (!guarded([&] {
            module = moduleFromFile("kFlash.kflashwrapper", scriptFolder() + QStringLiteral("/kflashwrapper.py"));
        })) {
        qWarning() << "evalFile error";
        emit kFlashFinished(false);
        return;
    }
    const bool ok = guarded([&] {
        // The resolved device is passed on, not the name that was given. The call returns only
        // when the script is done; progress arrives meanwhile through the callback of the
        // kflashprogress module.
        module.attr("kFlash_process")(device.toStdString(), p_baudrate, "bit_mic", p_fileName.toStdString());
    });
    if (!ok)
        qWarning() << "evalFile error";
    emit kFlashFinished(ok);
}

void PythonScript::onProgress(int p_total, int p_iteration)
{
    // A total of 0 carries no share to report.
    if (p_total <= 0)
        return;
    // Multiplied in 64 bits, as 30000000 times 100 would overflow an int. The division drops the
    // fraction, so 1 of 3 gives 33, and an iteration beyond the total gives more than 100.
    emit kFlashProgress(static_cast<int>(static_cast<qint64>(p_iteration) * 100 / p_total));
}

void PythonScript::onPythonStdOut(const QString &p_text)
{
    // Kept as UTF-8, which is how pytocConvert() decodes the error buffer.
    stdOutBuffer += p_text.toUtf8();
    // noquote() keeps line breaks and quotes in Python's text from being escaped in the log.
    qWarning().noquote() << "stdout" << p_text;
}

void PythonScript::onPythonStdErr(const QString &p_text)
{
    stdErrBuffer += p_text.toUtf8();
    qWarning().noquote() << "stderr" << p_text;
}
