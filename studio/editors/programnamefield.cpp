/*
 * Supplies the program-name field through a replaceable factory: create() asks the registered
 * factory and falls back to a bare line edit when none is set.
 */
#include "programnamefield.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace {

class PlainNameField : public ProgramNameField
{
public:
    explicit PlainNameField(QWidget *p_parent)
        : ProgramNameField(p_parent)
        , m_edit(new QLineEdit(this))
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_edit);
    }
    QString text() const override { return m_edit->text(); }
    // There is a single page with no slot list, so page changes and controller updates have
    // nothing to do.
    void setPage(int) override {}
    void updateForController() override {}

private:
    QLineEdit *m_edit;
};

// The function-local static is constructed on first use, so setFactory() works even when called
// during static initialisation in another source file.
ProgramNameField::Factory &factory()
{
    static ProgramNameField::Factory s_factory;
    return s_factory;
}

} // namespace

ProgramNameField *ProgramNameField::create(QWidget *p_parent)
{
    if (factory())
        return factory()(p_parent);
    return new PlainNameField(p_parent);
}

// Affects only later create() calls; fields already built stay as they are. An empty function
// brings back the plain field.
void ProgramNameField::setFactory(Factory p_factory)
{
    factory() = std::move(p_factory);
}
