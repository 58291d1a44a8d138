/*
 * Keeps purchases as a JSON array in the data folder and lets a listener decide whether each one
 * is paid. Buy raises Asked and suspends until Answer resolves its promise; a paid purchase is
 * appended to the file and stays there until Consume removes its token. Receipts have no copy in
 * memory: Held reads the file anew for each caller.
 */
#include "platform/billing/TestStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUuid>

#include "platform/storage/DataFolder.h"

namespace {

constexpr auto fileName = "test-store.json";

void Save(const std::vector<TestStore::Receipt>& receipts) {
  QJsonArray rows;
  for (const auto& receipt : receipts)
    rows.append(QJsonObject{{"sku", receipt.sku}, {"token", receipt.token}, {"payload", receipt.payload}});
  DataFolder::Write(fileName, QJsonDocument(rows).toJson());
}

}  // namespace

QString TestStore::PriceText(qint64 amount, const QString& currency) {
  return QLocale(QLocale::Persian, QLocale::Iran).toString(amount) + ' ' + currency;
}

std::optional<int> TestStore::Price(const QString& sku) const {
  if (prices.contains(sku)) return prices.value(sku);
  return listedPrice ? listedPrice(sku) : std::nullopt;
}

std::vector<TestStore::Receipt> TestStore::Held() const {
  std::vector<Receipt> receipts;
  // A missing file reads as empty bytes, which parse to no array and so to no receipts.
  const QJsonArray rows = QJsonDocument::fromJson(DataFolder::Read(fileName).value_or(QByteArray())).array();
  for (const QJsonValue row : rows)
    receipts.push_back({row["sku"].toString(), row["token"].toString(), row["payload"].toString()});
  return receipts;
}

void TestStore::Consume(const QString& token) {
  auto receipts = Held();
  // The file is rewritten only when a receipt had this token.
  if (std::erase_if(receipts, [&](const Receipt& receipt) { return receipt.token == token; })) Save(receipts);
}

Async<std::optional<TestStore::Receipt>> TestStore::Buy(QString sku, QString payload) {
  // The promise must exist before Asked is raised, so that a listener that answers at once finds
  // it.
  const Async<bool> answer = question.emplace().Future();
  Asked.Raise(sku);
  const bool pays = co_await answer;
  if (!pays) co_return std::nullopt;

  auto receipts = Held();
  // The SKU coins gives test:coins: and 32 random hex digits, so two purchases of one SKU can be
  // consumed apart.
  receipts.push_back({sku, "test:" + sku + ':' + QUuid::createUuid().toString(QUuid::Id128), payload});
  Save(receipts);
  co_return receipts.back();
}

void TestStore::Answer(bool pay) {
  // The question is emptied as it is taken, so a second answer, or one that nobody asked for, does
  // nothing.
  if (const auto asked = std::exchange(question, std::nullopt)) asked->Resolve(pay);
}
