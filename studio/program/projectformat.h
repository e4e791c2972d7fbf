#pragma once

#include "program.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The block-program document ("tessera.json"): its shape and version rules, read
// into a program and written from one.
class ProjectFormat
{
public:
    // Why a document is refused; the message for the user comes with it.
    enum Refusal {
        Accepted = 0,
        NewerVersion = 1,
        OtherEdition = 2,
        OtherController = 3,
        TooDeep = 4,
        TooManyBlocks = 5,
        TooManyComments = 6
    };

    // The most a document may bring, checked before anything of it is built: each
    // block and comment becomes graphics items of some kilobytes. Real pupils' programs
    // hold hundreds of blocks and a few comments; these leave room for a hundred times that.
    static constexpr int kMaxBlocks = 100000;
    static constexpr int kMaxComments = 5000;
    struct Bounds
    {
        // How deep a stack may hang, as the canvas can show it; no stack hangs deeper
        // than it has blocks, so by default this adds no bound of its own.
        int nesting = kMaxBlocks;
        int blocks = kMaxBlocks;
        int comments = kMaxComments;
    };

    // Bytes to program: JSON (with the codec retry) whose root is an object that
    // passes the checks. On failure p_program is untouched and p_error says why.
    // Without bounds of its own, a document is held to the default ones.
    static bool read(const QByteArray &p_bytes, Program &p_program, QString *p_error);
    static bool read(const QByteArray &p_bytes, Program &p_program, QString *p_error, const Bounds &p_bounds);
    static int readObject(const QJsonObject &p_object, Program &p_program, QString *p_error);
    static int readObject(const QJsonObject &p_object, Program &p_program, QString *p_error,
                          const Bounds &p_bounds);
    // p_appName is the application's name in the user's language, recorded as "App".
    static QByteArray write(const Program &p_program, const QString &p_appName);
    static QJsonObject toObject(const Program &p_program, const QString &p_appName);

    // The refusal checks alone: Accepted, or the refusal with its message in p_error.
    static int check(const QJsonObject &p_object, QString *p_error);
    // Whether a program stays within the bounds a reader holds a document to: Accepted,
    // or the refusal reading it back would meet.
    static int checkBounds(const Program &p_program, const Bounds &p_bounds);
    // "Version" as a number: a text in decimal (0 when it is not one) or a JSON number; 1 when absent.
    static int fileVersion(const QJsonObject &p_object);
    // The version the arrays' own shape shows: 3 with block and comment ids, 2 without,
    // 0 when there is nothing to tell or both kinds occur.
    static int arraysVersion(const QJsonObject &p_object);
    // The version the arrays are read with: their shape where it disagrees with "Version".
    static int readVersion(const QJsonObject &p_object);
};
