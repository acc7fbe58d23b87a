// Qt's own way to the same rows: QSqlQuery over the QPSQL driver, forward-only.
#include "bench/peakmemory.h"
#include "bench/benchdb.h"
#include "bench/readers.h"
#include "platform/testkit/testdb.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace bench {

namespace {

// The same origin as the platform's dates: 30.12.1899.
const QDate kDayZero(1899, 12, 30);

// The constructor registers and opens one connection under the name "bench", and read looks it up
// again by that name. Qt replaces a connection added under a name already in use, so only one
// instance may live at a time.
class QSqlReader : public Reader {
public:
    QSqlReader()
    {
        // This handle ends with the constructor. Qt wants no copy of a connection left when
        // removeDatabase runs, so none is kept as a member.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench"));
        const auto &c = testkit::cluster();
        db.setHostName(QString::fromStdString(c.host));
        db.setPort(std::stoi(c.port));
        db.setDatabaseName(QString::fromStdString(database()));
        db.setUserName(QString::fromLatin1(kUser));
        db.setPassword(QString::fromLatin1(kPassword));
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
    }
    ~QSqlReader() override { QSqlDatabase::removeDatabase(QStringLiteral("bench")); }

    Totals read(const std::string &table) override
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("bench"), false));
        // Has to come before exec, which takes the mode into account when it runs the statement.
        query.setForwardOnly(true);
        if (!query.exec(QString::fromStdString("select id, name, born, amount from " + table)))
            throw std::runtime_error(query.lastError().text().toStdString());
        Totals totals;
        while (query.next()) {
            const int id = query.value(0).toInt();
            const QString name = query.value(1).toString();
            const QDateTime born = query.value(2).toDateTime();
            const double amount = query.value(3).toDouble();
            // Whole days plus the elapsed share of the day: noon on 1.1.1900 gives 2 + 43200000 /
            // 86400000 = 2.5.
            const double date = double(kDayZero.daysTo(born.date())) + born.time().msecsSinceStartOfDay() / 86400000.0;
            totals.add(id, name.size(), date, amount);
        }
        // Called while query is still in scope, so its result is not yet released.
        markHeld();
        return totals;
    }
};

}  // namespace

std::unique_ptr<Reader> qsqlReader() { return std::make_unique<QSqlReader>(); }

}  // namespace bench
