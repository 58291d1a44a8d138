const query = new URLSearchParams(location.search);

// The app gives every page this bridge.
function tell(message) {
  window.Dornel.call(message);
}

function notify(text) {
  document.getElementById('notice').textContent = text;
}

// The answer of the platform's interface, or null for a refusal.
async function ask(call, body = {}) {
  const headers = {Authorization: `Bearer ${query.get('token')}`};
  const reply = await fetch(`api/user/${call}`, {method: 'POST', headers, body: JSON.stringify(body)});
  return reply.ok ? reply.json() : null;
}

function show(account) {
  for (const field of document.querySelectorAll('[data-field]')) field.textContent = account[field.dataset.field];
}

function typedAccount() {
  return {account: document.getElementById('name').value};
}

async function register() {
  if (await ask('register', typedAccount())) tell('finishedRegistering');
  else notify('نام دیگری انتخاب کن.');
}

async function logIn() {
  const login = await ask('login', typedAccount());
  if (login) tell(`token:${login.token}`);
  else notify('حسابی با این نام پیدا نشد.');
}

async function trade(coins, thanks) {
  const account = await ask('trade', {coins});
  if (account) show(account);
  notify(account ? thanks : 'سکه کافی نداری.');
}

document.body.style.paddingTop = `${Number(query.get('top'))}vh`;
ask('account').then(account => account && show(account));
